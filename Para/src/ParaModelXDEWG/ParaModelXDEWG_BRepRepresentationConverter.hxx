#ifndef _ParaModelXDEWG_BRepRepresentationConverter_HeaderFile
#define _ParaModelXDEWG_BRepRepresentationConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>

#include <Standard_Transient.hxx>
#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>
#include <memory>

namespace velto {
class ModelData_BRepRepresentation;

namespace internal {

class ParaWGTopo_SharedGeneratorContext;

//! The B-rep of one part into XT bodies, one generator per body, bodies in
//! parallel when there are several.
class VELTO_EXPORT ParaModelXDEWG_BRepRepresentationConverter
{
public:
    //! theResult: the BODY of a single body, an array (1 .. n, in body
    //! order) for several, left as it was without bodies. An acorn body of
    //! several vertices is written as one body per vertex.
    static void Convert (const ModelData_BRepRepresentation&                         theRepresentation,
                         const TCollection_ExtendedString&                           theName,
                         const boost::shared_ptr<ParaWGTopo_SharedGeneratorContext>& theShared,
                         const std::shared_ptr<Base_RWInfo>&                         theRWInfo,
                         Base_ProgressStatus&                                        theStatus,
                         opencascade::handle<Standard_Transient>&                    theResult);
};

} // namespace internal
} // namespace velto

#endif
