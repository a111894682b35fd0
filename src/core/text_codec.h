#pragma once
// Files and the scanner speak Windows-1252 bytes; widgets speak QString.
#include <QString>
#include <string>

QString from_cp1252(const std::string& bytes);
// Characters outside Windows-1252 become "?".
std::string to_cp1252(const QString& text);
