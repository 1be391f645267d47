#ifndef _TornavellGui_PropertiesManager_HeaderFile
#define _TornavellGui_PropertiesManager_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>

namespace velto {

//! The properties panel's model of the selection.
//! QML reads its enumerations through an uncreatable type.
class VELTO_EXPORT TornavellGui_PropertiesManager : public QObject
{
    Q_OBJECT

public:
    explicit TornavellGui_PropertiesManager (QObject* theParent = nullptr);
    ~TornavellGui_PropertiesManager() override;
};

} // namespace velto

#endif
