#ifndef _UZBase_Plugin_HeaderFile
#define _UZBase_Plugin_HeaderFile

#include <UZBase_Macro.hxx>

#include <QList>
#include <QString>
#include <QUuid>

#include <memory>

namespace velto {

class UZBase_PluginObject;

//! The root object of a plug-in library, returned by its exported C entry
//! "uzlib_createplugin": names the plug-in, lists the objects it offers and
//! creates them. Unknown ids give 0, an empty text or a null object.
class UZBASE_EXPORT UZBase_Plugin
{
public:
    virtual ~UZBase_Plugin();

    virtual const QUuid&        ID() const = 0;
    virtual int                 Version() const = 0;
    virtual const QList<QUuid>& IDs() const = 0;
    virtual int                 Version (const QUuid& theId) const = 0;
    virtual int                 TypeId (const QUuid& theId) const = 0;
    virtual QString             Description (const QUuid& theId) const = 0;

    //! A new object on every call.
    virtual std::shared_ptr<UZBase_PluginObject> Create (const QUuid& theId) = 0;
};

} // namespace velto

//! The entry every plug-in library exports: a new root object that the
//! caller owns.
extern "C" {
typedef velto::UZBase_Plugin* (*UZBase_CreatePluginFunction)();
}

#endif
