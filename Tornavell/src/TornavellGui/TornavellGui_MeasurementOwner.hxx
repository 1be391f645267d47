#ifndef _TornavellGui_MeasurementOwner_HeaderFile
#define _TornavellGui_MeasurementOwner_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {

class TornavellGui_MeasurementSavedItem;

//! Set as owner of a saved measurement's dimension, so that a pick on the
//! dimension in the view leads back to the saved measurement. Compared
//! only, never used to reach the measurement's data.
class VELTO_EXPORT TornavellGui_MeasurementOwner : public Standard_Transient
{
public:
    TornavellGui_MeasurementOwner() : myItem (nullptr) {}

    void                               SetItem (TornavellGui_MeasurementSavedItem* theItem) { myItem = theItem; }
    TornavellGui_MeasurementSavedItem* Item() const { return myItem; }

    DEFINE_STANDARD_RTTIEXT (TornavellGui_MeasurementOwner, Standard_Transient)

private:
    TornavellGui_MeasurementSavedItem* myItem;
};

} // namespace velto

#endif
