/*
 * Picks out the faces that a generator marked with fail messages and writes each to a STEP file of
 * its own. Save walks the generator's map of results, has STEPG_Helper wrap each face found in a
 * small model, and passes that to the formatter. The contexts and the tolerance set at
 * construction serve all these models, and the face counter runs on between calls.
 */
#include <STEPG_FaultyShapesSaver.hxx>

#include <STEPG_Helper.hxx>
#include <STEPModelG_PartSaverHelper.hxx>

#include <STEPBase_Model.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPWM_Formatter.hxx>

#include <Base_Debugger.hxx>
#include <Base_GeneratorImplV2.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_GMapper.hxx>

#include <cstdint>
#include <string>
#include <vector>

namespace velto {
namespace internal {

STEPG_FaultyShapesSaver::STEPG_FaultyShapesSaver (double                  theLengthFactor,
                                                  double                  theAngleFactor,
                                                  double                  theTolerance,
                                                  const Base_UTF16String& theDirectory,
                                                  const Base_UTF16String& theName)
    : myFaceCount (0), myContexts (theLengthFactor, theAngleFactor), myTolerance (theTolerance)
{
    // The part's path comes from the file: it must name one folder inside
    // the user's.
    const Base_UTF16String aName = STEPModelG_PartSaverHelper::PlainName (theName, Base_UTF16String ("part"));
    // The address of this object, in decimal, ends the folder name, so two savers alive at the
    // same time for parts of the same name do not write over each other's files.
    myDirectory = Base_FaultyShapeSaver::MakeSaverDirectory (theDirectory, aName)
                + Base_UTF16String (std::to_string (reinterpret_cast<std::uintptr_t> (this)).c_str());
}

void STEPG_FaultyShapesSaver::Save (const boost::shared_ptr<Base_GeneratorV2>& theGenerator)
{
    if (!theGenerator || !theGenerator->Impl().myHandledObjectMapper) {
        return;
    }
    std::vector<boost::intrusive_ptr<STEPSchema_FaceSurface>> aFaces;
    for (const auto& anEntry : theGenerator->Impl().myHandledObjectMapper->ResultMap()) {
        if (!anEntry.second || !anEntry.second->HasMessages (Message_Fail)) {
            continue;
        }
        // The map holds results of other entities too; a failed edge or shell is passed over here.
        if (STEPSchema_FaceSurface* aFace = dynamic_cast<STEPSchema_FaceSurface*> (anEntry.first.get())) {
            aFaces.emplace_back (aFace);
        }
    }
    for (const boost::intrusive_ptr<STEPSchema_FaceSurface>& aFace : aFaces) {
        const std::shared_ptr<STEPBase_Model> aModel = STEPG_Helper::CreateFileModelFromShape (aFace, myContexts, myTolerance);
        // The counter is a member, so after a call that wrote files 0 to 2 the next call starts
        // with FaultyFace_3.stp.
        const Base_UTF16String                aPath =
            myDirectory + Base_UTF16String (("/FaultyFace_" + std::to_string (myFaceCount++) + ".stp").c_str());
        STEPWM_Formatter().Format (*aModel, aPath);
    }
}

} // namespace internal
} // namespace velto
