#ifndef _UZBase_PluginLoader_HeaderFile
#define _UZBase_PluginLoader_HeaderFile

#include <UZBase_Macro.hxx>

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <memory>

namespace velto {

class UZBase_Plugin;

//! Loads plug-in libraries and keeps the root objects they return, one per
//! plug-in id. Libraries are never unloaded, so objects a plug-in created stay
//! usable after its root object is gone. Not locked: one thread uses it.
class UZBASE_EXPORT UZBase_PluginLoader
{
public:
    //! The process-wide loader, created empty on the first call.
    static const std::shared_ptr<UZBase_PluginLoader>& DefaultLoader();

    UZBase_PluginLoader();
    ~UZBase_PluginLoader();

    UZBase_PluginLoader (const UZBase_PluginLoader&) = delete;
    UZBase_PluginLoader& operator= (const UZBase_PluginLoader&) = delete;

    //! The folder put in front of every library name; empty lets the dynamic
    //! linker search for the bare name.
    void SetDirectory (const QString& theFolder);
    const QString& Directory() const { return myFolder; }

    //! Loads one library: a base name (STEPBridge gives libSTEPBridge.so) or
    //! a file name with a suffix, inside the folder when one is set. A name
    //! holding a path separator is refused, so a name can never reach outside
    //! the folder. On success thePlugin is the plug-in kept for the library's
    //! plug-in id (an earlier one of the same id stays).
    bool LoadPlugin (const QString& theName, std::shared_ptr<UZBase_Plugin>& thePlugin);

    //! Loads every lib*.so of the folder (case ignored); true when one loaded.
    bool LoadPlugins();

    bool IsLoaded (const QUuid& theId) const;
    std::shared_ptr<UZBase_Plugin> Plugin (const QUuid& theId) const;

    //! The kept plug-ins in the order they were first kept.
    const QList<std::shared_ptr<UZBase_Plugin> >& LoadedPlugins() const { return myLoaded; }

private:
    QMap<QUuid, std::shared_ptr<UZBase_Plugin> > myPlugins;
    QList<std::shared_ptr<UZBase_Plugin> >       myLoaded;
    QString                                      myFolder;
};

} // namespace velto

#endif
