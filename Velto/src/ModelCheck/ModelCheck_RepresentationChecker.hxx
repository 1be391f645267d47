#ifndef _ModelCheck_RepresentationChecker_HeaderFile
#define _ModelCheck_RepresentationChecker_HeaderFile

#include <Base_Macro.hxx>
#include <ModelCheck_ErrorCode.hxx>
#include <ModelData_Part.hxx>

#include <cstdint>

namespace velto {
namespace internal {

class ModelCheck_Result;

//! Finds the empty representations of a part (or of no part). A
//! representation with pending providers counts as having content: they
//! are never asked to deliver.
class VELTO_EXPORT ModelCheck_RepresentationChecker : public ModelData_Part::RepresentationVisitor
{
public:
    ModelCheck_RepresentationChecker (const ModelData_Part& thePart, ModelCheck_Result& theResult)
        : myPart (thePart), myResult (theResult)
    {}

    void operator() (const ModelData_BRepRepresentation& theRep) override;
    void operator() (const ModelData_PolyRepresentation& theRep) override;

    int32_t NumberOfVisited() const { return myVisited; }
    bool    IsValid() const { return myIsValid; }

private:
    void AddInvalidRepresentationRecord (const ModelData_BaseObject& theRep, ModelCheck_ErrorCode theCode);

    ModelData_Part     myPart;
    ModelCheck_Result& myResult;
    int32_t            myVisited = 0;
    bool               myIsValid = true;
};

} // namespace internal
} // namespace velto

#endif
