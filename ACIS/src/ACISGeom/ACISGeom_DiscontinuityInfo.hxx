#ifndef _ACISGeom_DiscontinuityInfo_HeaderFile
#define _ACISGeom_DiscontinuityInfo_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <istream>
#include <ostream>

namespace velto {
namespace internal {

class ACISBase_Formatter;
class ACISBase_Parser;

//! The parameters where a procedural curve, or a spline surface in one
//! direction, is discontinuous: three lists, one line each in the file from
//! version 300.
class VELTO_EXPORT ACISGeom_DiscontinuityInfo : public Standard_Transient
{
public:
    ACISGeom_DiscontinuityInfo();
    ~ACISGeom_DiscontinuityInfo() override;

    void Read (std::istream& theStream, ACISBase_Parser* theParser);
    void Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const;

public:
    opencascade::handle<TColStd_HArray1OfReal> firstList;
    opencascade::handle<TColStd_HArray1OfReal> secondList;
    opencascade::handle<TColStd_HArray1OfReal> thirdList;

    DEFINE_STANDARD_RTTIEXT (ACISGeom_DiscontinuityInfo, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
