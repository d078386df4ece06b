#pragma once
// The texts of the errors the component stream raises as EMervaneError, in English here and
// given to the user through StreamError, in the user's language.

#include "platform/MervaneError.h"

#include <QCoreApplication>

namespace StreamErrors {
inline const char* const InvalidStreamFormat = QT_TRANSLATE_NOOP("StreamErrors", "Invalid stream format");
inline const char* const InvalidPropertyValue = QT_TRANSLATE_NOOP("StreamErrors", "Invalid property value");
inline const char* const ClassNotFound = QT_TRANSLATE_NOOP("StreamErrors", "Class %1 not found");
inline const char* const InvalidPropertyPath = QT_TRANSLATE_NOOP("StreamErrors", "Invalid property path");
inline const char* const PropertyDoesNotExist = QT_TRANSLATE_NOOP("StreamErrors", "Property does not exist");
inline const char* const ReadError = QT_TRANSLATE_NOOP("StreamErrors", "Stream read error");
inline const char* const WriteError = QT_TRANSLATE_NOOP("StreamErrors", "Stream write error");
inline const char* const CannotCreateFile = QT_TRANSLATE_NOOP("StreamErrors", "Cannot create file %1");
inline const char* const CannotOpenFile = QT_TRANSLATE_NOOP("StreamErrors", "Cannot open file %1");
inline const char* const DuplicateName = QT_TRANSLATE_NOOP("StreamErrors", "A component named %1 already exists");
inline const char* const TooManyObjects = QT_TRANSLATE_NOOP("StreamErrors", "A page holds at most %1 objects");
} // namespace StreamErrors

// One of the texts above as the user reads it.
inline QString StreamError(const char* text)
{
    return QCoreApplication::translate("StreamErrors", text);
}
