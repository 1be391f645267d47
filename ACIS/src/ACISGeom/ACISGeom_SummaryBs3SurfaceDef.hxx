#ifndef _ACISGeom_SummaryBs3SurfaceDef_HeaderFile
#define _ACISGeom_SummaryBs3SurfaceDef_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <istream>

namespace velto {
namespace internal {

class ACISBase_Parser;

//! The summary form of an approximating surface: its u and v knot values.
//! Read only.
class VELTO_EXPORT ACISGeom_SummaryBs3SurfaceDef : public Standard_Transient
{
public:
    ACISGeom_SummaryBs3SurfaceDef();
    ~ACISGeom_SummaryBs3SurfaceDef() override;

    virtual void Read (std::istream& theStream, ACISBase_Parser* theParser);

public:
    opencascade::handle<TColStd_HArray1OfReal> uKnots; //!< null when absent
    opencascade::handle<TColStd_HArray1OfReal> vKnots;

    DEFINE_STANDARD_RTTIEXT (ACISGeom_SummaryBs3SurfaceDef, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
