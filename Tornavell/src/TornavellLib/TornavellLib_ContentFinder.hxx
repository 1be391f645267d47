#ifndef _TornavellLib_ContentFinder_HeaderFile
#define _TornavellLib_ContentFinder_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <string>
#include <vector>

namespace velto {

class ModelData_Assembly;
class ModelData_Part;

//! What an import's roots hold: whether anything at all (an assembly,
//! product structure even of parts without geometry, or a part with a body
//! or a mesh), and the parts without geometry, each once. A reader that
//! finds nothing it knows in a file may still say it is done: an empty model
//! is no conversion, and nothing the desktop could show.
class VELTO_EXPORT TornavellLib_ContentFinder : public ModelData_Model::VoidElementVisitor
{
public:
    static constexpr size_t THE_NAMED = 5;

    //! Visits the roots, each element once.
    void Visit (const std::vector<ModelData_SceneGraphElement>& theRoots);

    bool VisitEnter (const ModelData_Assembly&) override;
    void operator() (const ModelData_Part& thePart) override;

    bool IsFound() const { return myIsFound; }

    //! "2 of 3 parts hold no shape or mesh (a, b)", empty when none is.
    std::string EmptyParts() const;

private:
    bool                     myIsFound = false;
    size_t                   myNbParts = 0;
    size_t                   myNbEmpty = 0;
    bool                     myIsCut   = false;
    std::vector<std::string> myEmpty;
};

} // namespace velto

#endif
