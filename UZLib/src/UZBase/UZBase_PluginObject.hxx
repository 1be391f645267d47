#ifndef _UZBase_PluginObject_HeaderFile
#define _UZBase_PluginObject_HeaderFile

#include <UZBase_Macro.hxx>

#include <QObject>
#include <QString>

namespace velto {

//! The Qt object at the root of everything a plug-in offers: it names itself
//! and tells its kind.
class UZBASE_EXPORT UZBase_PluginObject : public QObject
{
public:
    UZBase_PluginObject();
    ~UZBase_PluginObject() override;

    virtual QString DisplayName() const = 0;
    virtual int     TypeId() const = 0;
};

} // namespace velto

#endif
