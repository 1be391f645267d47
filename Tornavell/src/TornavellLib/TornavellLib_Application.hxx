#ifndef _TornavellLib_Application_HeaderFile
#define _TornavellLib_Application_HeaderFile

#include <Base_Macro.hxx>
#include <TornavellLib_ListOfSettingsType.hxx>

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace velto {

class TornavellLib_PluginCache;

//! The process-wide application object of the desktop and command-line
//! programs: gives the process its Qt identity, owns the INI settings files
//! (public, private, and a common file that stands in for a missing one),
//! and, while it is constructed, reads both settings files and fills the
//! plug-in cache from the plug-in folder. The Qt core application must exist
//! before the first Instance().
class VELTO_EXPORT TornavellLib_Application
{
public:
    //! The process-wide object, created on the first call.
    static const std::shared_ptr<TornavellLib_Application>& Instance();

    //! Settings files are only read, never cleared or written, when set
    //! before the first Instance() (the command-line programs do).
    static void SetReadOnlySettings (bool theIsReadOnly);
    static bool IsReadOnlySettings();

    //! The user's public settings file; without theNoFallback the common file
    //! stands in for a missing one.
    static std::shared_ptr<QSettings> PublicSettings (bool theNoFallback);
    //! The user's private settings file; same rule.
    static std::shared_ptr<QSettings> PrivateSettings (bool theNoFallback);
    //! The common settings file, null when it is not a regular file.
    static std::shared_ptr<QSettings> CommonSettings();

    //! The plug-in folder of the running program.
    static QString PluginsDirPath();
    //! The maker's web address.
    static QString CompanyUrl();
    static QStringList Arguments();
    static bool HasAnotherSessionRun();

    TornavellLib_Application();
    virtual ~TornavellLib_Application();

    TornavellLib_Application (const TornavellLib_Application&) = delete;
    TornavellLib_Application& operator= (const TornavellLib_Application&) = delete;

    //! The folder holding the settings files.
    QString SettingsDirPath() const;

    //! Reads the settings into the versioned settings, keeps them in the list
    //! applied to every plug-in object created later, and applies them to the
    //! objects that exist. Returns the versioned settings' result.
    bool ReadPublicSettings (const std::shared_ptr<QSettings>& theSettings);
    //! Reads the versioned settings and, in a process that writes its
    //! settings, the stored plug-in registry when it was made from the
    //! plug-in folder as it is now.
    bool ReadPrivateSettings (const std::shared_ptr<QSettings>& theSettings);
    //! Write the versioned settings and the cache's part; refused (logged)
    //! warning) for read-only settings and for the common file.
    void WritePublicSettings (const std::shared_ptr<QSettings>& theSettings) const;
    void WritePrivateSettings (const std::shared_ptr<QSettings>& theSettings) const;

    const ListOfSettingsType& ListOfPublicSettings() const { return myListOfPublicSettings; }

    const std::shared_ptr<TornavellLib_PluginCache>& PluginCache() const { return myCache; }

    //! For an object the stored registry does not offer or that does not
    //! answer as the registry names it: the registry is stale, so the plug-in
    //! folder is scanned afresh and the registry written again. False when
    //! this process has scanned the folder already (nothing is done).
    bool RescanPlugins();

private:
    //! Whether writing or clearing the file is allowed.
    static bool IsWritable (const std::shared_ptr<QSettings>& theSettings);

    //! Reads the registry into the cache when its stored folder fingerprint
    //! is the plug-in folder's; false when it is not (nothing is read).
    bool ReadPluginRegistry (const std::shared_ptr<QSettings>& theSettings);
    //! Writes the cache's registry with the fingerprint of the plug-in
    //! folder it was made from (the folder at start-up).
    void WritePluginRegistry (const std::shared_ptr<QSettings>& theSettings) const;

    //! The registry cache of a process that only reads its settings, made
    //! anew from the cache's records.
    void SaveRegistryCache() const;

private:
    std::shared_ptr<TornavellLib_PluginCache> myCache;
    ListOfSettingsType                        myListOfPublicSettings;
    QString                                   myFolderFingerprint; //!< of the plug-in folder at start-up
    std::shared_ptr<QSettings>                myRegistry;          //!< where the registry was read from
    bool                                      myIsScanned = false; //!< the folder was scanned by this process
};

} // namespace velto

#endif
