#include <TornavellLib_Application.hxx>

#include <Base_Logger.hxx>
#include <TornavellLib.hxx>
#include <TornavellLib_OwnFile.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_Settings.hxx>

#include <QCoreApplication>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>

#ifndef TORNAVELL_ORGANIZATION_DOMAIN
#define TORNAVELL_ORGANIZATION_DOMAIN "tornavell.example"
#endif

namespace velto {

namespace {

std::atomic<bool> THE_TornavellLib_Application_ReadOnly (false);

#ifdef TORNAVELL_DEV_TREE_PLUGINS
const bool THE_TornavellLib_Application_DevTree = true;
#else
const bool THE_TornavellLib_Application_DevTree = false;
#endif

//! The user's settings file of theName, where Qt keeps a user's INI files.
QString TornavellLib_Application_SettingsPath (const QString& theName)
{
    const QString anAppName = QCoreApplication::applicationName();
    return QStandardPaths::writableLocation (QStandardPaths::GenericConfigLocation) + QLatin1Char ('/') + anAppName
         + QLatin1Char ('/') + theName + QStringLiteral (".ini");
}

//! The settings of thePath. The path is looked at before it is read: a
//! pipe there would hold the start for good. A process that writes its
//! settings has Qt save them beside the file a link leads to: the link is
//! made a file of its own first. A path that is no file at all is left
//! alone: the settings live in memory then.
std::shared_ptr<QSettings> TornavellLib_Application_OwnSettings (const QString& thePath)
{
    const bool isOwn = TornavellLib_Application::IsReadOnlySettings() ? TornavellLib_OwnFile::IsOwnFile (thePath)
                                                                      : TornavellLib_OwnFile::Prepare (thePath);
    auto aSettings = std::make_shared<QSettings> (isOwn ? thePath : QString(), QSettings::IniFormat);
    aSettings->setFallbacksEnabled (false);
    return aSettings;
}

std::shared_ptr<QSettings> TornavellLib_Application_UserSettings (const QString& theSuffix, bool theNoFallback)
{
    const QString anAppName = QCoreApplication::applicationName();
    std::shared_ptr<QSettings> aSettings = TornavellLib_Application_OwnSettings (TornavellLib_Application_SettingsPath (anAppName + theSuffix));
    if (!QFileInfo (aSettings->fileName()).isFile() && !theNoFallback) {
        if (std::shared_ptr<QSettings> aCommon = TornavellLib_Application::CommonSettings()) {
            aSettings = aCommon;
        }
    }
    // Nothing is taken from the system-wide files.
    aSettings->setFallbacksEnabled (false);
    return aSettings;
}

//! The plug-in registry of a process that writes no settings (the
//! converter, the kit's document): a cache file of its own beside the user's
//! other caches, so that a conversion loads only the plug-ins its files
//! need. It holds the registry the way the private settings do, and the
//! fingerprint of the plug-in folder it was made from. Each plug-in folder
//! has a file of its own, named by a digest of the folder's path: two
//! installations used in turn would otherwise replace each other's registry
//! and load every plug-in at each start.
std::shared_ptr<QSettings> TornavellLib_Application_RegistryCache (const QString& thePluginsDir)
{
    const QString aFolder = QStandardPaths::writableLocation (QStandardPaths::CacheLocation);
    if (aFolder.isEmpty()) {
        return nullptr;
    }
    const QByteArray aDigest = QCryptographicHash::hash (thePluginsDir.toUtf8(), QCryptographicHash::Sha1).toHex().left (16);
    const QString aPath = aFolder + QStringLiteral ("/plugin-registry-") + QString::fromLatin1 (aDigest) + QStringLiteral (".ini");
    // What is no file is neither read (a pipe would hold the start) nor
    // written: the plug-in folder is scanned instead.
    if (!TornavellLib_OwnFile::IsOwnFile (aPath)) {
        return nullptr;
    }
    auto aCache = std::make_shared<QSettings> (aPath, QSettings::IniFormat);
    aCache->setFallbacksEnabled (false);
    return aCache;
}

const QString THE_TornavellLib_Application_FolderKey = QStringLiteral ("plugin folder/fingerprint");

} // namespace

const std::shared_ptr<TornavellLib_Application>& TornavellLib_Application::Instance()
{
    static const std::shared_ptr<TornavellLib_Application> anApplication (new TornavellLib_Application());
    return anApplication;
}

void TornavellLib_Application::SetReadOnlySettings (bool theIsReadOnly)
{
    THE_TornavellLib_Application_ReadOnly = theIsReadOnly;
}

bool TornavellLib_Application::IsReadOnlySettings()
{
    return THE_TornavellLib_Application_ReadOnly;
}

std::shared_ptr<QSettings> TornavellLib_Application::PublicSettings (bool theNoFallback)
{
    return TornavellLib_Application_UserSettings (QStringLiteral (" public"), theNoFallback);
}

std::shared_ptr<QSettings> TornavellLib_Application::PrivateSettings (bool theNoFallback)
{
    return TornavellLib_Application_UserSettings (QStringLiteral (" private"), theNoFallback);
}

std::shared_ptr<QSettings> TornavellLib_Application::CommonSettings()
{
    // Only ever read: a path that is no file is not opened.
    const QString aPath = TornavellLib_Application_SettingsPath (QCoreApplication::applicationName());
    if (!QFileInfo (aPath).isFile()) {
        return nullptr;
    }
    auto aSettings = std::make_shared<QSettings> (aPath, QSettings::IniFormat);
    aSettings->setFallbacksEnabled (false);
    return aSettings;
}

QString TornavellLib_Application::PluginsDirPath()
{
    return TornavellLib::PluginsDirPath (QCoreApplication::applicationDirPath(), THE_TornavellLib_Application_DevTree);
}

QString TornavellLib_Application::CompanyUrl()
{
    return QStringLiteral ("https://") + QCoreApplication::organizationDomain();
}

QStringList TornavellLib_Application::Arguments()
{
    return QCoreApplication::arguments();
}

bool TornavellLib_Application::HasAnotherSessionRun()
{
    return false;
}

TornavellLib_Application::TornavellLib_Application()
    : myCache (TornavellLib_PluginCache::DefaultCache()),
      myFolderFingerprint (TornavellLib_PluginCache::FolderFingerprint (PluginsDirPath()))
{
    QCoreApplication::setOrganizationName (QStringLiteral ("VELTO"));
    QCoreApplication::setOrganizationDomain (QStringLiteral (TORNAVELL_ORGANIZATION_DOMAIN));
    QCoreApplication::setApplicationName (QStringLiteral ("CAD Tornavell"));
    QCoreApplication::setApplicationVersion (QStringLiteral ("3.7.0"));

    const std::shared_ptr<QSettings> aPublic  = PublicSettings (false);
    const std::shared_ptr<QSettings> aPrivate = PrivateSettings (false);
    const bool isPrivateOld = TornavellLib_Settings::Instance()->ReadPrivateSettings (aPrivate, IsWritable (aPrivate));
    // The registry says which plug-in offers what without loading it; it is
    // trusted only for the plug-in folder it was made from. The desktop keeps
    // it in the private settings, a process that only reads the settings in
    // a cache file of its own.
    myRegistry = IsReadOnlySettings() ? TornavellLib_Application_RegistryCache (PluginsDirPath()) : aPrivate;
    const bool isRegistryRead = ReadPluginRegistry (myRegistry);
    const bool isPublicOld    = ReadPublicSettings (aPublic);

    bool isRescan = !isRegistryRead || myCache->IsRescanNeeded();
    if (!IsReadOnlySettings()) {
        // Both files standing in by the common file count as a first start.
        isRescan = isRescan || isPrivateOld || isPublicOld || aPublic->fileName() == aPrivate->fileName();
    }
    myCache->LookupPlugins (PluginsDirPath(), myListOfPublicSettings, isRescan);
    myIsScanned = isRescan;
    // The desktop writes its registry with the rest of its settings.
    if (isRescan) {
        SaveRegistryCache();
    }
}

void TornavellLib_Application::SaveRegistryCache() const
{
    if (!IsReadOnlySettings() || !myRegistry || !TornavellLib_OwnFile::Prepare (myRegistry->fileName())) {
        return;
    }
    myRegistry->clear();
    WritePluginRegistry (myRegistry);
    myRegistry->sync();
    if (myRegistry->status() != QSettings::NoError) {
        VELTO_LOG_DEBUG ("The plug-in registry cache was not written: " << myRegistry->fileName().toStdString());
    }
}

bool TornavellLib_Application::RescanPlugins()
{
    if (myIsScanned) {
        return false;
    }
    VELTO_LOG_DEBUG ("The stored plug-in registry is stale: scanning the plug-in folder afresh");
    myIsScanned = true;
    myCache->LookupPlugins (PluginsDirPath(), myListOfPublicSettings, true);
    SaveRegistryCache();
    return true;
}

TornavellLib_Application::~TornavellLib_Application()
{
    VELTO_LOG_DEBUG ("Removing TornavellLib_Application");
    myListOfPublicSettings.clear();
    myCache.reset();
}

QString TornavellLib_Application::SettingsDirPath() const
{
    return QFileInfo (PrivateSettings (false)->fileName()).absolutePath();
}

bool TornavellLib_Application::IsWritable (const std::shared_ptr<QSettings>& theSettings)
{
    if (!theSettings || IsReadOnlySettings()) {
        VELTO_LOG_DEBUG ("Settings are only read: " << (theSettings ? theSettings->fileName().toStdString() : std::string()));
        return false;
    }
    // The common file is shared by every user of the folder's settings and
    // only ever stands in for a missing file: it is never written.
    const std::shared_ptr<QSettings> aCommon = CommonSettings();
    const QString aCommonPath = aCommon ? aCommon->fileName() : TornavellLib_Application_SettingsPath (QCoreApplication::applicationName());
    if (theSettings->fileName() == aCommonPath) {
        VELTO_LOG_DEBUG ("The common settings file is never written: " << aCommonPath.toStdString());
        return false;
    }
    return true;
}

bool TornavellLib_Application::ReadPublicSettings (const std::shared_ptr<QSettings>& theSettings)
{
    const bool aResult = TornavellLib_Settings::Instance()->ReadPublicSettings (theSettings);
    myListOfPublicSettings.push_back (theSettings);
    myCache->ReadPublicSettings (theSettings);
    return aResult;
}

bool TornavellLib_Application::ReadPrivateSettings (const std::shared_ptr<QSettings>& theSettings)
{
    const bool aResult = TornavellLib_Settings::Instance()->ReadPrivateSettings (theSettings, IsWritable (theSettings));
    if (!IsReadOnlySettings()) {
        ReadPluginRegistry (theSettings);
    }
    return aResult;
}

bool TornavellLib_Application::ReadPluginRegistry (const std::shared_ptr<QSettings>& theSettings)
{
    if (!theSettings || theSettings->value (THE_TornavellLib_Application_FolderKey).toString() != myFolderFingerprint) {
        VELTO_LOG_DEBUG ("The stored plug-in registry is not of the plug-in folder as it is now");
        return false;
    }
    myCache->ReadPrivateSettings (theSettings);
    return true;
}

void TornavellLib_Application::WritePluginRegistry (const std::shared_ptr<QSettings>& theSettings) const
{
    // The objects of no standard kind are listed too: a later start finds
    // them without loading their plug-in.
    theSettings->setValue (THE_TornavellLib_Application_FolderKey, myFolderFingerprint);
    myCache->WritePrivateSettings (theSettings, true);
}

void TornavellLib_Application::WritePublicSettings (const std::shared_ptr<QSettings>& theSettings) const
{
    if (!IsWritable (theSettings)) {
        return;
    }
    TornavellLib_Settings::Instance()->WritePublicSettings (theSettings);
    myCache->WritePublicSettings (theSettings);
}

void TornavellLib_Application::WritePrivateSettings (const std::shared_ptr<QSettings>& theSettings) const
{
    if (!IsWritable (theSettings)) {
        return;
    }
    TornavellLib_Settings::Instance()->WritePrivateSettings (theSettings);
    WritePluginRegistry (theSettings);
}

} // namespace velto
