// A message of the model (an error's text, a word-list message) in the user's language, where one
// of the model's message patterns (nelvo_message_texts.h) matches it, line by line; else as it
// was made.
#pragma once

#include <QString>

QString ModelMessageText(const QString& message);
