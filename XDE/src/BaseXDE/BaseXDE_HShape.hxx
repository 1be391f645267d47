#ifndef _BaseXDE_HShape_HeaderFile
#define _BaseXDE_HShape_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <TDF_Label.hxx>

namespace velto {
namespace internal {

//! A document label held by the kernel's reference counting, as a part, an
//! assembly or an instance (the subclasses).
class VELTO_EXPORT BaseXDE_HShape : public Standard_Transient
{
public:
    explicit BaseXDE_HShape (const TDF_Label& theLabel) : myLabel (theLabel) {}

    const TDF_Label& Label() const { return myLabel; }

    DEFINE_STANDARD_RTTIEXT (BaseXDE_HShape, Standard_Transient)

private:
    TDF_Label myLabel;
};

} // namespace internal
} // namespace velto

#endif
