#ifndef _TornavellGui_MeasurementCurrentItem_HeaderFile
#define _TornavellGui_MeasurementCurrentItem_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>

namespace velto {

//! The measurement being taken in the 3D view.
//! QML reads its enumerations through an uncreatable type.
class VELTO_EXPORT TornavellGui_MeasurementCurrentItem : public QObject
{
    Q_OBJECT

public:
    explicit TornavellGui_MeasurementCurrentItem (QObject* theParent = nullptr);
    ~TornavellGui_MeasurementCurrentItem() override;
};

} // namespace velto

#endif
