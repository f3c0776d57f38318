// The message of "Load Scores": which file, how many answers of the list it scored, how many of
// its words the list lacks, and the lines it could not read.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "nelvo_scores_file.h"

// `messages` are the model's messages while reading `file`.
QString ScoresLoadReport(const QString& file, const TScoresApplied& applied,
                         const std::vector<std::u16string>& messages);
