/*
 * Turns the release XML into version numbers and texts. Both Read overloads end in the byte
 * version, which clears the old values, limits and decodes the input, then walks the start
 * elements. Malformed XML leaves the object cleared, while a bad number only makes the result
 * false and keeps the other fields.
 */
#include <TornavellGui_UpdateInfo.hxx>

#include <QIODevice>
#include <QXmlStreamReader>

namespace velto {

namespace {

const int THE_TornavellGui_UpdateInfo_EntityLimit = 4096;

} // namespace

TornavellGui_UpdateInfo::TornavellGui_UpdateInfo()
    : myVersion (0),
      myPhase (0),
      myBuild (0)
{}

void TornavellGui_UpdateInfo::Clear()
{
    *this = TornavellGui_UpdateInfo();
}

bool TornavellGui_UpdateInfo::Read (QIODevice* theDevice)
{
    // A null device gives empty input, which the XML reader reports as an error, so the result is
    // false.
    return Read (theDevice ? theDevice->read (THE_MAX_SIZE) : QByteArray());
}

bool TornavellGui_UpdateInfo::Read (const QByteArray& theBytes)
{
    Clear();
    QByteArray aBytes = theBytes.left (THE_MAX_SIZE);
    // Text after the first zero byte is ignored.
    const int  aZero  = aBytes.indexOf ('\0');
    if (aZero >= 0) {
        aBytes.truncate (aZero);
    }
    // Decoding comes before parsing, so each byte is one Latin-1 character whatever encoding the
    // document declares.
    QXmlStreamReader aReader (QString::fromLatin1 (aBytes));
    aReader.setEntityExpansionLimit (THE_TornavellGui_UpdateInfo_EntityLimit);
    bool isOk = true;
    // A failed conversion gives 0 and marks the whole read as failed, but later elements are still
    // read. In base 16, " 30700 " becomes 0x030700.
    auto aNumber = [&isOk] (const QString& theText, int theBase) {
        bool          isConverted = false;
        const qint64  aValue      = theText.trimmed().toLongLong (&isConverted, theBase);
        isOk = isOk && isConverted;
        return isConverted ? aValue : 0;
    };
    while (!aReader.atEnd()) {
        if (aReader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString aName = aReader.name().toString();
        // Skipping only the start tag lets the loop go on to the item elements inside. Unknown
        // elements are entered in the same way.
        if (aName == QLatin1String ("what_is_new")) {
            continue;
        }
        static const char* const THE_KNOWN[] = { "version_str", "version", "phase", "build", "date",
                                                 "description", "download_page", "url", "item" };
        bool isKnown = false;
        for (const char* aKnown : THE_KNOWN) {
            isKnown = isKnown || aName == QLatin1String (aKnown);
        }
        if (!isKnown) {
            continue;
        }
        // Consumes everything up to the matching end tag, so a known element nested in another
        // adds to its text and is not read separately.
        const QString aText = aReader.readElementText (QXmlStreamReader::IncludeChildElements);
        if (aName == QLatin1String ("version_str")) {
            myVersionText = aText;
        } else if (aName == QLatin1String ("version")) {
            myVersion = aNumber (aText, 16);
        } else if (aName == QLatin1String ("phase")) {
            myPhase = aNumber (aText, 16);
        } else if (aName == QLatin1String ("build")) {
            // The base depends on values already read, so version and phase must precede build.
            // After version 10000 and phase 102, "10" means 16; otherwise it means 10.
            myBuild = aNumber (aText, myVersion == 0x10000 && myPhase == 0x102 ? 16 : 10);
        } else if (aName == QLatin1String ("date")) {
            myDate = aText;
        } else if (aName == QLatin1String ("description")) {
            myDescription = aText;
        } else if (aName == QLatin1String ("download_page")) {
            myDownloadPage = aText;
        } else if (aName == QLatin1String ("url")) {
            myUrl = aText;
        } else {
            myWhatIsNew.append (aText);
        }
    }
    // A broken document (bad XML, an entity past the limit, a cut body) is
    // no release information, whatever was read before the fault.
    if (aReader.hasError()) {
        Clear();
        return false;
    }
    // Missing elements do not fail the read; their numbers stay 0 and their texts empty.
    return isOk;
}

} // namespace velto
