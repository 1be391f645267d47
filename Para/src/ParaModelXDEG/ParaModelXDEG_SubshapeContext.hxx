#ifndef _ParaModelXDEG_SubshapeContext_HeaderFile
#define _ParaModelXDEG_SubshapeContext_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <BRepTools_ReShape.hxx>
#include <Standard_Handle.hxx>

#include <boost/shared_ptr.hpp>

#include <utility>
#include <vector>

namespace velto {
class ModelData_BRepRepresentation;
namespace internal {

class BODY;
class Base_GeneratorV2;

//! What a caller of the provider's static Feed attaches to the converted
//! shapes itself (the JT library: its PMI). It receives every body with the
//! generator that converted it and the history of its healing, through
//! which the shape made from any XT node is found.
class VELTO_EXPORT ParaModelXDEG_SubshapeContext
{
public:
    typedef std::vector<const BODY*, Base_Allocator<const BODY*>> BodyList;
    typedef std::pair<boost::shared_ptr<Base_GeneratorV2>, opencascade::handle<BRepTools_ReShape>> BodyConversion;
    typedef std::vector<BodyConversion, Base_Allocator<BodyConversion>> BodyConversions;

    virtual ~ParaModelXDEG_SubshapeContext() {}

    //! Called once the bodies are in the representation; an entry of a body
    //! that was not converted holds no generator.
    virtual void ProcessSubshapes (ModelData_BRepRepresentation& theRep,
                                   const BodyList&               theBodies,
                                   const BodyConversions&        theConversions) = 0;
};

} // namespace internal
} // namespace velto

#endif
