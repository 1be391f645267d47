#ifndef _BridgeFrame_Plugin_HeaderFile
#define _BridgeFrame_Plugin_HeaderFile

#include <UZBase_Plugin.hxx>
#include <UZBase_PluginObject.hxx>

#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

namespace velto {

//! The root object every plug-in library of the applications returns from
//! its entry: a fixed table of the objects it offers, each with its id, type
//! id, description and maker. A plug-in's root class derives from it and
//! passes its table; everything else is the same for all of them. Header
//! only: each plug-in compiles its own copy and links no other plug-in.
class BridgeFrame_Plugin : public UZBase_Plugin
{
public:
    //! 3.7.0 packed as major << 16 | minor << 8 | patch.
    static constexpr int THE_VERSION = 198400;

    //! One offered object.
    struct Object
    {
        QUuid   myId;
        int     myTypeId;
        QString myDescription;
        std::shared_ptr<UZBase_PluginObject> (*myCreate)();
    };

    //! A maker for the table: a new object of type T with its defaults.
    template <class T>
    static std::shared_ptr<UZBase_PluginObject> Make()
    {
        return std::make_shared<T>();
    }

    const QUuid& ID() const override { return myId; }
    int Version() const override { return THE_VERSION; }
    const QList<QUuid>& IDs() const override { return myIds; }
    int Version (const QUuid& theId) const override { return Find (theId) ? THE_VERSION : 0; }

    int TypeId (const QUuid& theId) const override
    {
        const Object* anObject = Find (theId);
        return anObject ? anObject->myTypeId : 0;
    }

    QString Description (const QUuid& theId) const override
    {
        const Object* anObject = Find (theId);
        return anObject ? anObject->myDescription : QString();
    }

    std::shared_ptr<UZBase_PluginObject> Create (const QUuid& theId) override
    {
        const Object* anObject = Find (theId);
        return anObject ? anObject->myCreate() : nullptr;
    }

protected:
    BridgeFrame_Plugin (const QUuid& theId, std::vector<Object> theObjects)
        : myId (theId), myObjects (std::move (theObjects))
    {
        for (const Object& anObject : myObjects) {
            myIds.append (anObject.myId);
        }
    }

private:
    const Object* Find (const QUuid& theId) const
    {
        for (const Object& anObject : myObjects) {
            if (anObject.myId == theId) {
                return &anObject;
            }
        }
        return nullptr;
    }

private:
    QUuid               myId;
    std::vector<Object> myObjects;
    QList<QUuid>        myIds;
};

} // namespace velto

#endif
