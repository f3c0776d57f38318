// The one message box of "Load CWL": which file, which of its lines could not be read and why,
// and whether the list in use was kept. The model reports each faulty line on its own (as its
// 0-based number); the user sees them together, numbered from 1 as editors number lines.
#pragma once

#include <QString>
#include <string>
#include <vector>

// An empty text when there is nothing to say (the list was replaced and every line was read).
// `messages` are the model's messages while reading `file`.
QString CwlLoadReport(const QString& file, const std::vector<std::u16string>& messages,
                      bool replaced);
