#ifndef _ACISGGeom_EllipseDefDriverHelper_HeaderFile
#define _ACISGGeom_EllipseDefDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>
#include <gp_Ax2.hxx>

namespace velto {
namespace internal {

class ACISGeom_EllipseDef;
class Base_GeneratorV2;

//! The placement of an ACIS ellipse, shared by the ellipse and cone drivers.
class VELTO_EXPORT ACISGGeom_EllipseDefDriverHelper
{
public:
    //! Centre times the length coefficient, the normal as main direction and
    //! the major axis as X direction; theIsColinear tells that the normal and
    //! the major axis are parallel (the kernel then chooses the X direction).
    //! The vectors must have been checked (ACISGGeom_DataCheck).
    static gp_Ax2 PastePos (const opencascade::handle<ACISGeom_EllipseDef>& theEllipse,
                            const Base_GeneratorV2&                         theGenerator,
                            bool&                                           theIsColinear);
};

} // namespace internal
} // namespace velto

#endif
