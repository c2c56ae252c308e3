// Debug-file lines shared by the Monte Carlo commands.
#pragma once

// Whether any Averages-page flag other than "average of averages" and "average of variances"
// is on: the seeds of the random stream are then written before the runs.
bool SeedLinesWanted();
// The two seed lines (integer seed and the uniform generator's seed). A failed write loses
// the lines, never the runs.
void WriteSeedLines();

// Whether the runs of a command print nothing but their warnings: no per-run debug flag is on
// (the summary and the random-term means are printed by the command itself), nor any flag of
// the QLP routines the gains call; or there is no debug file. Only such runs are spread over
// threads.
bool QuietMcRuns();
