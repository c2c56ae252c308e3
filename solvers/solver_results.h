// The criterion value of each method's last solve, shown by the results window beside the
// method's paths. One instance, reached by name.
#pragma once

struct SolverResults {
  double dCriterionQlp = 0.0;
  double dCriterionOlfWo = 0.0;
  double dCriterionHcfr = 0.0;
  double dCriterionCe = 0.0;
  double dCriterionCeWo = 0.0;
  double dCriterionOlf = 0.0;
  double dCriterionOlfIn = 0.0;
};

extern SolverResults solverResults;
