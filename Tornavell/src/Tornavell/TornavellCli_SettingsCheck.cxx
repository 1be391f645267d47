#include <TornavellCli_SettingsCheck.hxx>

#include <TornavellLib_Application.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_PluginObject.hxx>
#include <TornavellLib_Settings.hxx>

#include <QFile>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <memory>
#include <string>

namespace velto {

namespace {

//! The keys the application and the plug-in objects read, by group (as
//! QSettings names it, decoded), each with a value of the type it is read
//! as; the groups known to be read, also those of objects that read nothing.
struct TornavellCli_SettingsCheck_Known
{
    QMap<QString, QMap<QString, QVariant> > myKeys;
    QSet<QString>                           myGroups;
    QMap<QString, QString>                  myObjects; //!< "the STL exporter", by group
};

//! A group or key name as QSettings decodes it from an INI file: "%XX"
//! escapes, and "\" as the separator of subgroups.
QString TornavellCli_SettingsCheck_Decode (const QString& theName)
{
    QString aName = QUrl::fromPercentEncoding (theName.trimmed().toUtf8());
    aName.replace (QLatin1Char ('\\'), QLatin1Char ('/'));
    return aName;
}

//! A group as the objects read it: an object's id in lower case, as the
//! converter reads the settings (an id is the same in any case).
QString TornavellCli_SettingsCheck_Group (const QString& theGroup)
{
    const QUuid anId (theGroup);
    return anId.isNull() || !theGroup.startsWith (QLatin1Char ('{')) ? theGroup : anId.toString();
}

//! What the application and the objects of the named groups read, taken
//! from a scratch file they write into and from the keys each object reads
//! without writing them: the keys are theirs, not a copy.
TornavellCli_SettingsCheck_Known TornavellCli_SettingsCheck_KnownKeys (const QSet<QString>& theGroups)
{
    TornavellCli_SettingsCheck_Known aKnown;
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    for (const QList<QUuid>* aList : { &aCache->myImporters, &aCache->myExporters, &aCache->myMeshers, &aCache->myOtherObjects }) {
        for (const QUuid& anId : *aList) {
            aKnown.myGroups.insert (anId.toString());
        }
    }
    QTemporaryDir aDir;
    if (!aDir.isValid()) {
        return aKnown;
    }
    const auto aScratch = std::make_shared<QSettings> (aDir.path() + QStringLiteral ("/known.ini"), QSettings::IniFormat);
    aScratch->setFallbacksEnabled (false);
    TornavellLib_Settings::Instance()->WritePublicSettings (aScratch);
    for (const QString& aGroup : aScratch->childGroups()) {
        aKnown.myGroups.insert (aGroup);
    }
    for (const QString& aGroup : theGroups) {
        if (!aKnown.myGroups.contains (aGroup) || QUuid (aGroup).isNull()) {
            continue;
        }
        const std::shared_ptr<TornavellLib_PluginObject> anObject =
            aCache->PluginObject (QUuid (aGroup), TornavellLib_Application::Instance()->ListOfPublicSettings(), true);
        if (anObject) {
            aScratch->beginGroup (aGroup);
            anObject->WriteSettings (aScratch.get());
            aScratch->endGroup();
            const QVariantMap aReadOnly = anObject->ReadOnlyKeys();
            for (auto aKey = aReadOnly.constBegin(); aKey != aReadOnly.constEnd(); ++aKey) {
                aKnown.myKeys[aGroup].insert (aKey.key(), aKey.value());
            }
            const auto aData  = aCache->myObjectData.value (QUuid (aGroup));
            const QString aKind = aCache->myImporters.contains (QUuid (aGroup))   ? QStringLiteral ("importer")
                                : aCache->myExporters.contains (QUuid (aGroup))   ? QStringLiteral ("exporter")
                                : aCache->myMeshers.contains (QUuid (aGroup))     ? QStringLiteral ("mesher")
                                                                                  : QStringLiteral ("object");
            aKnown.myObjects[aGroup] = QStringLiteral ("the %1 %2").arg (aData ? aData->myDisplayName : aGroup, aKind);
        }
    }
    for (const QString& aKey : aScratch->allKeys()) {
        const int aSlash = aKey.indexOf (QLatin1Char ('/'));
        if (aSlash > 0) {
            aKnown.myKeys[aKey.left (aSlash)].insert (aKey.mid (aSlash + 1), aScratch->value (aKey));
        }
    }
    return aKnown;
}

//! Why theValue cannot be read as the type of theSample, and what it is
//! read as instead; empty when it can (or the type takes any text).
std::string TornavellCli_SettingsCheck_ValueProblem (const QString& theValue, const QVariant& theSample)
{
    bool isRead = true;
    const char* aKind = nullptr;
    switch (static_cast<QMetaType::Type> (theSample.type())) {
        case QMetaType::Bool: {
            const QString aLower = theValue.toLower();
            isRead = aLower == QLatin1String ("true") || aLower == QLatin1String ("false") || aLower == QLatin1String ("1")
                  || aLower == QLatin1String ("0");
            aKind = "true or false";
            break;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            theValue.toLongLong (&isRead);
            aKind = "a whole number";
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            theValue.toDouble (&isRead);
            aKind = "a number";
            break;
        default:
            break;
    }
    if (isRead || !aKind) {
        return std::string();
    }
    // What the objects make of it: Qt's conversion of the text.
    const QVariant aText (theValue);
    const std::string aRead = theSample.type() == QVariant::Bool ? (aText.toBool() ? "true" : "false")
                            : theSample.type() == QVariant::Double || theSample.type() == QVariant::Type (QMetaType::Float)
                                ? QString::number (aText.toDouble()).toStdString()
                                : QString::number (aText.toLongLong()).toStdString();
    return std::string ("it takes ") + aKind + "; it is read as " + aRead;
}

} // namespace

int TornavellCli_SettingsCheck::Check (const QString& thePath, const QString& theName, std::ostream& theStream)
{
    QFile aFile (thePath);
    if (!aFile.open (QIODevice::ReadOnly)) {
        return 0;
    }
    struct Entry
    {
        int     myLine;
        QString myText;  //!< the line as it stands, trimmed
        QString myGroup; //!< decoded; empty at the top level
        QString myKey;   //!< decoded, below the group; empty for a group line
        QString myValue;
    };
    std::vector<Entry> anEntries;
    QSet<QString>      aGroups;
    QString            aSection;
    int                aNumber = 0;
    while (!aFile.atEnd()) {
        ++aNumber;
        const QString aLine = QString::fromUtf8 (aFile.readLine()).trimmed();
        if (aLine.isEmpty() || aLine.startsWith (QLatin1Char (';')) || aLine.startsWith (QLatin1Char ('#'))) {
            continue;
        }
        Entry anEntry { aNumber, aLine.left (80), QString(), QString(), QString() };
        if (aLine.startsWith (QLatin1Char ('[')) && aLine.endsWith (QLatin1Char (']'))) {
            aSection = TornavellCli_SettingsCheck_Group (TornavellCli_SettingsCheck_Decode (aLine.mid (1, aLine.size() - 2)));
            if (aSection.compare (QLatin1String ("General"), Qt::CaseInsensitive) == 0) {
                aSection.clear();
            }
            anEntry.myGroup = aSection;
        } else {
            const int anEqual = aLine.indexOf (QLatin1Char ('='));
            if (anEqual > 0) {
                // A key below the top level names its group in its path.
                const QString aPath = (aSection.isEmpty() ? QString() : aSection + QLatin1Char ('/'))
                                    + TornavellCli_SettingsCheck_Decode (aLine.left (anEqual));
                const int aSlash = aPath.indexOf (QLatin1Char ('/'));
                anEntry.myGroup  = aSlash > 0 ? TornavellCli_SettingsCheck_Group (aPath.left (aSlash)) : QString();
                anEntry.myKey    = aSlash > 0 ? aPath.mid (aSlash + 1) : aPath;
                anEntry.myValue  = aLine.mid (anEqual + 1).trimmed();
                if (anEntry.myValue.size() >= 2 && anEntry.myValue.startsWith (QLatin1Char ('"'))
                    && anEntry.myValue.endsWith (QLatin1Char ('"'))) {
                    anEntry.myValue = anEntry.myValue.mid (1, anEntry.myValue.size() - 2);
                }
            }
        }
        if (!anEntry.myGroup.isEmpty()) {
            aGroups.insert (anEntry.myGroup);
        }
        anEntries.push_back (anEntry);
    }

    const TornavellCli_SettingsCheck_Known aKnown = TornavellCli_SettingsCheck_KnownKeys (aGroups);
    const std::string aName = theName.toUtf8().toStdString();
    int               aCount = 0;
    QSet<QString>     aTold; // unknown groups, told at their first line
    const auto aTell = [&] (const Entry& theEntry, const std::string& theText) {
        if (++aCount <= THE_TOLD) {
            theStream << "WARNING: " << aName << ", line " << theEntry.myLine << ": " << theText << std::endl;
        }
    };
    for (const Entry& anEntry : anEntries) {
        const bool isGroupLine = anEntry.myKey.isEmpty() && anEntry.myText.startsWith (QLatin1Char ('['));
        if (anEntry.myKey.isEmpty() && !isGroupLine) {
            aTell (anEntry, "\"" + anEntry.myText.toStdString() + "\" is not a setting: expected key=value or [group]");
        } else if (!isGroupLine && anEntry.myGroup.isEmpty()) {
            aTell (anEntry, "the key \"" + anEntry.myKey.toStdString()
                                + "\" stands in no group, where nothing is read: put it in the group of its plug-in object");
        } else if (!anEntry.myGroup.isEmpty() && !aKnown.myGroups.contains (anEntry.myGroup)) {
            if (!aTold.contains (anEntry.myGroup)) {
                aTold.insert (anEntry.myGroup);
                aTell (anEntry, "the group \"" + anEntry.myGroup.toStdString()
                                    + "\" is that of no installed plug-in object nor of the application: its keys are not read");
            }
        } else if (!isGroupLine && aKnown.myObjects.contains (anEntry.myGroup)
                   && !aKnown.myKeys.value (anEntry.myGroup).contains (anEntry.myKey)
                   && anEntry.myKey != QLatin1String ("displayname")) {
            // ("displayname": the desktop program writes each object's name
            // beside its settings, and its own settings file is no wrong one.)
            // Every object tells the keys it reads: a misspelt key would
            // silently keep its default, and one of an object without
            // settings would change nothing.
            const QStringList aKeys = aKnown.myKeys.value (anEntry.myGroup).keys();
            aTell (anEntry, "the key \"" + anEntry.myKey.toStdString() + "\" is no setting of "
                                + aKnown.myObjects.value (anEntry.myGroup).toStdString()
                                + (aKeys.isEmpty() ? std::string (", which has none: it is not read")
                                                   : ": it is not read (its keys: " + aKeys.join (QStringLiteral (", ")).toStdString() + ")"));
        } else if (!isGroupLine) {
            const QMap<QString, QVariant> aKeys = aKnown.myKeys.value (anEntry.myGroup);
            const auto aSample = aKeys.constFind (anEntry.myKey);
            const std::string aProblem =
                aSample == aKeys.constEnd() ? std::string() : TornavellCli_SettingsCheck_ValueProblem (anEntry.myValue, *aSample);
            if (!aProblem.empty()) {
                aTell (anEntry, "the value \"" + anEntry.myValue.left (80).toStdString() + "\" of \"" + anEntry.myKey.toStdString()
                                    + "\" is not one the setting can take: " + aProblem);
            }
        }
    }
    if (aCount > THE_TOLD) {
        theStream << "WARNING: " << aName << ": ... and " << aCount - THE_TOLD << " more findings" << std::endl;
    }
    return aCount;
}

} // namespace velto
