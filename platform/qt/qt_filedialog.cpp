#include "platform/qt/qt_filedialog.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"

namespace qtbackend {
namespace {

// Qt reads a filter's patterns from its last parenthesis, separated by blanks. The layer's
// texts carry their own parentheses ("All Files (*.*;*)"), so the patterns go in a final pair
// that the dialog hides (HideNameFilterDetails) and the user sees the text unchanged.
QString QtFilter(const FileFilter& filter) {
  QStringList patterns;
  for (const std::string& p : FilterPatterns(filter)) patterns << ToQString(p);
  return ToQString(filter.description).trimmed() + QStringLiteral(" (") +
         patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString Caption(const FileDialogRequest& request) {
  if (!request.title.empty()) return ToQString(request.title);
  return request.save ? QStringLiteral("Save As") : QStringLiteral("Open");
}

}  // namespace

FileDialogAnswer RunFileDialog(const FileDialogRequest& request) {
  QWidget* const owner = WidgetOf(request.owner);
  QFileDialog dialog(owner, Caption(request), ToQString(request.directory));
  dialog.setObjectName(QStringLiteral("LayerFileDialog"));
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                    QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Open accepts a new name when the layer is to ask the create question.
  dialog.setFileMode(!request.save && (request.flags & OFN_FILEMUSTEXIST) &&
                             !(request.flags & OFN_CREATEPROMPT)
                         ? QFileDialog::ExistingFile
                         : QFileDialog::AnyFile);

  QStringList filters;
  for (const FileFilter& f : request.filters) filters << QtFilter(f);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const qsizetype shown = std::clamp<qsizetype>(request.filterIndex, 1, filters.size()) - 1;
    dialog.selectNameFilter(filters[shown]);
  }
  if (!request.fileName.empty()) dialog.selectFile(ToQString(request.fileName));

  bool finished = false;
  QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
  RunModal(dialog, owner, [&finished] { return finished; });
  const bool ok = dialog.result() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  FileDialogAnswer answer;
  answer.ok = ok;
  answer.directory = FromQString(dialog.directory().absolutePath());
  // The dialog names the chosen filter by its full text or, with the details hidden, by the
  // text it shows.
  const QString selected = dialog.selectedNameFilter();
  qsizetype chosen = filters.indexOf(selected);
  for (qsizetype i = 0; chosen < 0 && i < qsizetype(request.filters.size()); ++i) {
    if (ToQString(request.filters[std::size_t(i)].description).trimmed() == selected) chosen = i;
  }
  answer.filterIndex = chosen >= 0 ? UINT(chosen + 1) : 0;
  if (ok) answer.path = FromQString(dialog.selectedFiles().constFirst());
  return answer;
}

namespace {

class QtFileDialogs final : public FileDialogBackend {
 public:
  FileDialogAnswer Run(const FileDialogRequest& request) override { return RunFileDialog(request); }
};

QtFileDialogs& TheFileDialogs() {
  static QtFileDialogs dialogs;
  return dialogs;
}

}  // namespace

void InstallFileDialogs() {
  SetFileDialogBackend(&TheFileDialogs());
}
void UninstallFileDialogs() {
  SetFileDialogBackend(nullptr);
}

}  // namespace qtbackend
