#ifndef _ModelG_SGEBuilder_HeaderFile
#define _ModelG_SGEBuilder_HeaderFile

#include <ModelG_BaseBuilder.hxx>

namespace velto {
namespace internal {

//! A builder that fills one existing element (as when an element's content
//! is read later from an external file): the first part or assembly the
//! reader creates is that element.
class VELTO_EXPORT ModelG_SGEBuilder : public ModelG_BaseBuilder
{
public:
    ModelG_SGEBuilder (const ModelData_SceneGraphElement& theElement, ModelData_AppearanceRepository& theRepository);

    TargetHandle CreateAssembly (const TCollection_ExtendedString& theName) override;
    TargetHandle CreatePart (const TCollection_ExtendedString& theName) override;

protected:
    //! The preset element already sits in its parent.
    void AddRootElement (const ModelData_SceneGraphElement&) override {}

private:
    TargetHandle myPreset;
};

} // namespace internal
} // namespace velto

#endif
