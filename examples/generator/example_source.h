// The readable source of an example model: a short text of keyword lines that names the
// model's sizes, forms, labels and matrices and ends with its description. The example files
// of the library are made from these sources by the model store's own writer, so a reviewer
// reads and changes an example here and never in the model file.
//
//   # a comment line
//   name    U.S. economy with two controls          (the model's name and acronym)
//   acronym TWOCTL
//   n 2     m 2     l 1     np 0     ny 0     nmc 3  (sizes; each keyword takes its text)
//   initial 0    terminal 8    lead 1    iterations 20    tolerance 0.0001
//   criterion 400   system 402   forward 404   policy 406   z 410   w 412   lambda 415
//   xdes 417   udes 420   stochastic 1720   source 455   (the option codes, as the dialogs' ids)
//   random system x0 theta0 theta0diff measurement parameters   (sources of random terms)
//   state    GAP   Output gap, percent of potential      (one line per list entry: the
//   control  RATE  Federal funds rate, percent            acronym, then the name)
//   exogenous CONST Constant term
//   parameter B11  Effect of the rate on the gap
//   observation OGAP Measured output gap
//   periods 2015 2016 2017 ...                           (one label per period point)
//   matrix A                                             (rows of cell texts up to a blank
//     0.9  -0.1                                           line; "v*k" stands for k cells v)
//     0.2   0.8
//   description                                          (the rest of the file: paragraphs
//   ...                                                   split by blank lines)
//
// Several keywords may share a line when each is a size or an option code. A matrix that is
// not named keeps every cell "0".
#pragma once

#include <string>
#include <string_view>

// Puts the model of `source` in the store (replacing what was there). Returns an empty text,
// or the first problem found as "line <k>: <what>" (the store is then not to be written).
std::string LoadExampleSource(std::string_view source);

// Reads the source file `sourcePath` and writes its model to `modelPath` through the model
// file writer. Returns an empty text, or what went wrong.
std::string MakeExampleFile(const std::string& sourcePath, const std::string& modelPath);
