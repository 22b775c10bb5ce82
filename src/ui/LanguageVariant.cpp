/*
 * Picks a picture's file by device language; a missing Korean or Japanese file falls back to the
 * default, and a missing default to an empty name.
 */
#include "ui/LanguageVariant.h"

#include "platform/Device.h"
#include "platform/Platform.h"

std::string localized(const Picture& picture) {
    switch (platform().device.language()) {
    case Language::Korean:
        if (picture.korean) return picture.korean;
        break;
    case Language::Japanese:
        if (picture.japanese) return picture.japanese;
        break;
    case Language::Other:
        break;
    }
    return picture.file ? picture.file : "";
}
