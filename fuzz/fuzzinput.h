#pragma once
// The rest of a fuzz input as text: as UTF-8, or as raw UTF-16 code units,
// which reach texts that UTF-8 cannot spell, such as lone surrogates.
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <string>

inline QString consumeText(FuzzedDataProvider &provider, bool utf16)
{
    const std::string bytes = provider.ConsumeRemainingBytesAsString();
    if (utf16)
        return QString(reinterpret_cast<const QChar *>(bytes.data()), qsizetype(bytes.size() / 2));
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}
