#ifndef _ACISGeom_SummaryBs3CurveDef_HeaderFile
#define _ACISGeom_SummaryBs3CurveDef_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <istream>
#include <ostream>

namespace velto {
namespace internal {

class ACISBase_Formatter;
class ACISBase_Parser;

//! The summary form of an approximating curve: its knot values only.
class VELTO_EXPORT ACISGeom_SummaryBs3CurveDef : public Standard_Transient
{
public:
    ACISGeom_SummaryBs3CurveDef();
    ~ACISGeom_SummaryBs3CurveDef() override;

    void Read (std::istream& theStream, ACISBase_Parser* theParser);
    void Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const;

public:
    int                                        integer1600; //!< from version 1600, kept as read
    opencascade::handle<TColStd_HArray1OfReal> knots;       //!< null when the file gives none

    DEFINE_STANDARD_RTTIEXT (ACISGeom_SummaryBs3CurveDef, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
