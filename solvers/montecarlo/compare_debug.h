// Debug-file lines shared by the Monte Carlo commands.
#pragma once

// Whether any Averages-page flag other than "average of averages" and "average of variances"
// is on: the seeds of the random stream are then written before the runs.
bool SeedLinesWanted();
// The two seed lines (integer seed and the uniform generator's seed). A failed write loses
// the lines, never the runs.
void WriteSeedLines();
