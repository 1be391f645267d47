#ifndef _ModelCheck_ModelChecker_HeaderFile
#define _ModelCheck_ModelChecker_HeaderFile

#include <Base_Macro.hxx>
#include <ModelCheck_ErrorLevel.hxx>

#include <memory>

namespace velto {

class ModelData_BRepRepresentation;
class ModelData_Model;
class ModelData_PolyRepresentation;
class ModelData_SceneGraphElement;

namespace internal {
class ModelCheck_Result;
}

//! Checks the structure of a scene-graph model, not its geometry: what sits
//! at the top and under which parents, instances met twice, and empty
//! instances, parts and representations. Records accumulate over the
//! checker's life; copies share them.
class VELTO_EXPORT ModelCheck_ModelChecker
{
public:
    ModelCheck_ModelChecker();

    //! True when this call met none of the conditions, even if earlier
    //! calls recorded some.
    bool Check (const ModelData_Model& theModel);
    //! The element counts as a top element.
    bool Check (const ModelData_SceneGraphElement& theElement);
    //! The representation must not be null.
    bool Check (const ModelData_BRepRepresentation& theRepresentation);
    bool Check (const ModelData_PolyRepresentation& theRepresentation);

    //! The records of the level; 0xF0 gives all warnings together.
    int NumberOfErrors (ModelCheck_ErrorLevel theLevel) const;

    const std::shared_ptr<internal::ModelCheck_Result>& Result() const { return myResult; }

private:
    std::shared_ptr<internal::ModelCheck_Result> myResult;
};

} // namespace velto

#endif
