#ifndef _TornavellLib_PluginCache_HeaderFile
#define _TornavellLib_PluginCache_HeaderFile

#include <Base_Macro.hxx>
#include <TornavellLib_ListOfSettingsType.hxx>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>

namespace velto {

class TornavellLib_PluginObject;
class UZBase_Plugin;

//! The process-wide registry of the objects plug-ins offer (importers,
//! exporters, meshers and others): kind, version, display name, plug-in,
//! options flag and file-extension patterns per object id. It scans the
//! plug-in folder, loads plug-ins through the process-wide loader, creates
//! objects of plug-ins known from the stored registry on first request and
//! tells which object handles a file name. The members are read directly by
//! its users. Not locked: one thread uses it.
class VELTO_EXPORT TornavellLib_PluginCache
{
public:
    //! The record of one object.
    class VELTO_EXPORT ObjectData
    {
    public:
        virtual ~ObjectData();

        QUuid   myId;
        int     myVersion = 0;
        QString myDisplayName;
        QUuid   myPluginId;
        int     myKind = -1; //!< -1 plain, 0 importer or exporter, 1 mesher
        bool    myHasOptions = true;
    };

    //! The record of an importer or exporter.
    class VELTO_EXPORT TornavellData : public ObjectData
    {
    public:
        TornavellData() { myKind = 0; }
        //! Wildcard patterns such as *.stp.
        QStringList myFileExtensions;
    };

    //! The record of a mesher.
    class VELTO_EXPORT MesherData : public ObjectData
    {
    public:
        MesherData() { myKind = 1; }
    };

    //! The process-wide cache, created empty on the first call.
    static const std::shared_ptr<TornavellLib_PluginCache>& DefaultCache();

    TornavellLib_PluginCache();
    ~TornavellLib_PluginCache();

    TornavellLib_PluginCache (const TornavellLib_PluginCache&) = delete;
    TornavellLib_PluginCache& operator= (const TornavellLib_PluginCache&) = delete;

    //! Scans the folder for lib*Bridge.so (case-sensitive), loads each plug-in
    //! unless the stored registry knows it and no rescan is asked, and creates
    //! and registers every object it offers.
    void LookupPlugins (const QString& theFolder, const ListOfSettingsType& theSettings, bool theRescan);

    //! Creates one object through its plug-in; registers it unless an object
    //! of that id with an equal or higher version is registered. The object
    //! reads every settings file of the list (the group of its id) when
    //! registered. Returns the new object, registered or not.
    std::shared_ptr<TornavellLib_PluginObject> CreateAndRegisterObject (const std::shared_ptr<UZBase_Plugin>& thePlugin,
                                                                        const QUuid& theId,
                                                                        const ListOfSettingsType& theSettings);

    //! The object of that id; with theLoad, one known from the stored registry
    //! is created (its plug-in loaded from the plug-in folder) on first
    //! request. Null for an unknown id or a plug-in that does not load.
    std::shared_ptr<TornavellLib_PluginObject> PluginObject (const QUuid& theId, const ListOfSettingsType& theSettings,
                                                             bool theLoad);

    //! The first id of the list whose file-extension patterns match the end
    //! of the text, case ignored; a null id when none does.
    QUuid FindGUID (const QList<QUuid>& theIds, const QString& theText) const;

    //! The stored registry (private file) and the objects' options (public
    //! file); the settings stay in the group they were in. With
    //! theWithOtherObjects the registry also lists the objects of no
    //! standard kind (the image exporter), for a registry from which those
    //! must be found without loading their plug-in.
    void WritePrivateSettings (const std::shared_ptr<QSettings>& theSettings, bool theWithOtherObjects = false) const;
    void ReadPrivateSettings (const std::shared_ptr<QSettings>& theSettings);
    void WritePublicSettings (const std::shared_ptr<QSettings>& theSettings) const;
    void ReadPublicSettings (const std::shared_ptr<QSettings>& theSettings);

    //! True when the stored registry held a plug-in location that is not a
    //! plain plug-in name (it was ignored), listed an object without its
    //! record or named a plug-in without its library: the folder must be
    //! scanned afresh to find them again.
    bool IsRescanNeeded() const { return myIsRescanNeeded; }

    //! Whether a text may name a plug-in: the base name of a file of the
    //! plug-in folder matching lib*Bridge.so, with no path in it.
    static bool IsPluginBaseName (const QString& theName);

    //! A text that changes whenever a plug-in file of the folder is added,
    //! removed or replaced: the folder, then each lib*Bridge.so's name, size
    //! and modification time.
    static QString FolderFingerprint (const QString& theFolder);

public:
    QList<QUuid>                                              myImporters;
    QList<QUuid>                                              myExporters;
    QList<QUuid>                                              myMeshers;
    QList<QUuid>                                              myOtherObjects;
    QMap<QUuid, std::shared_ptr<TornavellLib_PluginObject> > myObjects;
    //! By plug-in id: the library's base name (STEPBridge for libSTEPBridge.so).
    QMap<QUuid, QString>                                      myLocations;
    QMap<QUuid, std::shared_ptr<ObjectData> >                 myObjectData;

private:
    QString myFolder;         //!< the scanned plug-in folder
    bool    myIsRescanNeeded; //!< the stored registry named a plug-in unsafely or lacks a record
};

} // namespace velto

#endif
