/*
 * Recognizes a request for help and prints the converter's usage text with a table of the file
 * formats it can read and write. The table is not fixed: it is built at each call from the default
 * plug-in cache, so it follows the objects registered there. Importers, exporters and other
 * objects are first merged into one entry per format name; Print then measures the columns and
 * writes the rows, followed by the lists of import and export formats.
 */
#include <TornavellCli_Usage.hxx>

#include <Tornavell_DocumentImpl.hxx>
#include <TornavellLib_PluginCache.hxx>

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <string>

namespace velto {

namespace {

//! What one format's objects read and write.
struct TornavellCli_Usage_Format
{
    QStringList myRead;
    QStringList myWritten;
};

// Appends the patterns not yet listed, comparing without case: after "*.stp", a "*.STP" is dropped
// and the first spelling stays. Several objects of one format can thus add the same pattern
// without repeating it in the row.
void TornavellCli_Usage_Add (QStringList& theList, const QStringList& thePatterns)
{
    for (const QString& aPattern : thePatterns) {
        if (!theList.contains (aPattern, Qt::CaseInsensitive)) {
            theList << aPattern;
        }
    }
}

//! The formats of the cache's importers, exporters and other objects by
//! their names, in the order of the names, case ignored.
QList<QPair<QString, TornavellCli_Usage_Format> > TornavellCli_Usage_Formats()
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    // The lower-cased key both merges and sorts: an importer "Abc" and an exporter "ABC" share one
    // row. The name shown is the one stored last, here "ABC", since exporters are added after
    // importers.
    QMap<QString, QPair<QString, TornavellCli_Usage_Format> > aFormats; // by the lower-cased name
    const auto anAdd = [&] (const QList<QUuid>& theIds, bool theIsRead) {
        for (const QUuid& anId : theIds) {
            const auto aData = std::dynamic_pointer_cast<TornavellLib_PluginCache::TornavellData> (aCache->myObjectData.value (anId));
            if (!aData) {
                // An id without data, or with data of another type, has no name or patterns to
                // show and is left out.
                continue;
            }
            QPair<QString, TornavellCli_Usage_Format>& aFormat = aFormats[aData->myDisplayName.toLower()];
            aFormat.first = aData->myDisplayName;
            QStringList aPatterns = aData->myFileExtensions;
            // The native exporter also writes the suffixes that reach it by
            // its id, which no pattern of its own names.
            if (!theIsRead && anId == DocumentImpl::NativeExporterId()) {
                for (const QString& aSuffix : DocumentImpl::NativeExportSuffixes()) {
                    // The suffixes come bare and get the "*." of a pattern; one the exporter
                    // already names is dropped when the list is merged.
                    aPatterns << QStringLiteral ("*.") + aSuffix;
                }
            }
            TornavellCli_Usage_Add (theIsRead ? aFormat.second.myRead : aFormat.second.myWritten, aPatterns);
        }
    };
    anAdd (aCache->myImporters, true);
    anAdd (aCache->myExporters, false);
    // Other objects count as writers: their patterns go in the "writes" column.
    anAdd (aCache->myOtherObjects, false);
    // A QMap returns its values in key order, which gives the sorting by name.
    return aFormats.values();
}

} // namespace

// The whole argument must match, case included: "-H" is not taken as help.
bool TornavellCli_Usage::IsHelp (const QString& theArg)
{
    return theArg == QLatin1String ("-h") || theArg == QLatin1String ("--help") || theArg == QLatin1String ("-?")
        || theArg == QLatin1String ("/?");
}

void TornavellCli_Usage::Print (std::ostream& theStream, const QString& theProgram)
{
    const std::string P = theProgram.toUtf8().toStdString();
    theStream << "Usage:\n"
              << P << " -i {imfile_i} [-e {exfile_j}] [-s settings_file]\n"
              << "\n"
              << "Arguments:\n"
              << "{imfile_i} - import file name(s), read in their order into one model\n"
              << "{exfile_j} - export file name(s), each written with what the files imported before it hold\n"
              << "settings_file - settings file name, read before any file is converted\n"
              << "-h, --help - this text\n"
              << "\n"
              << "Examples:\n"
              << P << " -i model.igs -e model.stp - converts a file from one format to another\n"
              << P << " -i part_1.stp part_2.stp -e assembly.x_t - combines several files into one\n"
              << P << " -i file.sat -e file.igs file.stp file.obj - converts a file to several formats\n"
              << P << " -i file.x_t -e file.stp -s team_settings.ini - applies a settings file\n"
              << P << " -i test.jt -e test.png - makes a picture with the default view settings (needs a display)\n"
              << "\n";

    const QList<QPair<QString, TornavellCli_Usage_Format> > aFormats = TornavellCli_Usage_Formats();
    // The widths start from the header words, so the header row fits even when there are no
    // formats or only shorter entries.
    int aNameWidth = int (std::string ("format").size()), aReadWidth = int (std::string ("reads").size());
    QStringList anImports, anExports;
    for (const auto& aFormat : aFormats) {
        // Widths are counted in UTF-8 bytes because aRow pads by the byte size of its strings.
        // Both must use the same measure: a text longer than its column by more than the two
        // spaces would make the unsigned padding length wrap to a huge number.
        aNameWidth = std::max (aNameWidth, int (aFormat.first.toUtf8().size()));
        aReadWidth = std::max (aReadWidth, int (aFormat.second.myRead.join (QStringLiteral (", ")).toUtf8().size()));
        if (!aFormat.second.myRead.isEmpty()) {
            anImports << aFormat.first;
        }
        if (!aFormat.second.myWritten.isEmpty()) {
            anExports << aFormat.first;
        }
    }
    // Pads the first two columns to their width plus two spaces. With "*.stp, *.step" as the
    // longest entry, the "reads" width is 13, so a "-" is followed by 14 spaces.
    const auto aRow = [&] (const QString& theName, const QString& theRead, const QString& theWritten) {
        const std::string aName = theName.toUtf8().toStdString(), aRead = theRead.toUtf8().toStdString();
        theStream << aName << std::string (size_t (aNameWidth) + 2 - aName.size(), ' ') << aRead
                  << std::string (size_t (aReadWidth) + 2 - aRead.size(), ' ') << theWritten.toUtf8().toStdString() << "\n";
    };
    theStream << "Recognized extensions:\n";
    aRow (QStringLiteral ("format"), QStringLiteral ("reads"), QStringLiteral ("writes"));
    for (const auto& aFormat : aFormats) {
        // An empty list shows as "-", which is never wider than the header word, so the widths
        // measured above still hold.
        aRow (aFormat.first, aFormat.second.myRead.isEmpty() ? QStringLiteral ("-") : aFormat.second.myRead.join (QStringLiteral (", ")),
              aFormat.second.myWritten.isEmpty() ? QStringLiteral ("-") : aFormat.second.myWritten.join (QStringLiteral (", ")));
    }
    theStream << "\n"
              << "Import formats: " << anImports.join (QStringLiteral (", ")).toUtf8().toStdString() << "\n"
              << "Export formats: " << anExports.join (QStringLiteral (", ")).toUtf8().toStdString() << "\n"
              << std::flush;
}

} // namespace velto
