/*
 * Wraps a gp_Trsf in a reference-counted object, so that a transformation can be passed wherever a
 * handle to Standard_Transient is expected; the value is copied in and cannot be changed through
 * this class.
 */
#ifndef _ACISGTopo_Trsf_HeaderFile
#define _ACISGTopo_Trsf_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

//! The converted ACIS transform: a kernel transformation.
class VELTO_EXPORT ACISGTopo_Trsf : public Standard_Transient
{
public:
    explicit ACISGTopo_Trsf (const gp_Trsf& theTrsf) : myTrsf (theTrsf) {}

    const gp_Trsf& Trsf() const { return myTrsf; }

private:
    gp_Trsf myTrsf;

public:
    DEFINE_STANDARD_RTTIEXT (ACISGTopo_Trsf, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
