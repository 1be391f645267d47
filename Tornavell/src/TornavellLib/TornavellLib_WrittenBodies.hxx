#ifndef _TornavellLib_WrittenBodies_HeaderFile
#define _TornavellLib_WrittenBodies_HeaderFile

#include <Base_Macro.hxx>

#include <string>
#include <unordered_set>
#include <vector>

namespace velto {

class ModelData_Model;

//! What the B-rep bodies of a model came to once a writer had them. Bodies
//! are converted when a writer first asks for them, not at import: a body
//! that fails then (a cut file's faces left without edges) still stands in
//! the model, so neither the import's check nor the writer's own refusal of
//! an empty model sees it. Taken before and after one export: the bodies
//! counted are those the export converted or found converted.
class VELTO_EXPORT TornavellLib_WrittenBodies
{
public:
    //! Notes the B-reps whose conversion is still pending.
    explicit TornavellLib_WrittenBodies (ModelData_Model& theModel);

    //! Counts the converted bodies and those that hold nothing a writer can
    //! write (no edge, point, mesh or bounded face); a B-rep whose pending
    //! conversion gave no body counts as one such body. Meshes with
    //! vertices are noted too: a model that has them was not written empty.
    void Count (ModelData_Model& theModel);

    //! Counts, besides, each B-rep of theShown (the roots the user asked to
    //! write) whose conversion ran before the export and gave no
    //! body, as one lost body: the desktop's view converts the bodies when
    //! it shows them, and leaves a part that failed unchecked, so the model
    //! written never holds it. Once Count has run.
    //! Keeps too the ERROR lines that the conversions of theShown's B-reps
    //! which ran before the export recorded (faces the view's conversion
    //! lost, see ErrorsBefore).
    void CountFailedBefore (ModelData_Model& theShown);

    //! The ERROR lines CountFailedBefore found, in the order of the B-reps
    //! and of each one's conversion: what was lost before the export began
    //! is lost in the file too, and the export is to tell it as its own.
    const std::vector<std::string>& ErrorsBefore() const { return myErrorsBefore; }

    size_t NbBodies() const { return myNbBodies; }
    size_t NbEmpty() const { return myNbEmpty; }
    bool   HasMesh() const { return myHasMesh; }

    //! True when bodies were written and every one came out empty, with no
    //! mesh beside them.
    bool IsEmptyWrite() const { return myNbBodies > 0 && myNbEmpty == myNbBodies && !myHasMesh; }

    //! "none of the 1 bodies could be converted", "2 of 5 bodies could not
    //! be converted"; empty when every body was.
    std::string Text() const;

private:
    std::unordered_set<const void*> myPending;
    std::vector<std::string>        myErrorsBefore;
    size_t                          myNbBodies = 0;
    size_t                          myNbEmpty  = 0;
    bool                            myHasMesh  = false;
};

} // namespace velto

#endif
