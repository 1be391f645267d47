/*
 * Dumps the faces that carry a Fail message in a generator's result map, one XT file per face. The
 * constructor settles the output folder once; Save then walks the map, has ParaG_Helper build a
 * one-face model for every hit and writes it there. The static methods only read the setting and
 * need no saver.
 */
#include <ParaG_FaultyShapeSaver.hxx>

#include <Base_Debugger.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Settings.hxx>
#include <ParaBase_Model.hxx>
#include <ParaG_Helper.hxx>
#include <ParaModelXDEG_PartSaverHelper.hxx>
#include <ParaSchema_FACE.hxx>
#include <Para_Writer_Private.hxx>

#include <cstdint>
#include <string>

namespace velto {
namespace internal {

ParaG_FaultyShapeSaver::ParaG_FaultyShapeSaver (const Base_UTF16String& theBase, const Base_UTF16String& theName)
    : myDirectory (Base_FaultyShapeSaver::MakeSaverDirectory (
          theBase, Base_UTF16String (ParaModelXDEG_PartSaverHelper::PlainName (theName.ToExtendedString(), "unnamed_part")))),
      myCounter (0)
{}

bool ParaG_FaultyShapeSaver::IsEnabled()
{
    return !SettingDirectory().IsEmpty();
}

Base_UTF16String ParaG_FaultyShapeSaver::SettingDirectory()
{
    // The null default tells an unset value from a stored one; both unset and blank end as an
    // empty string, so IsEnabled needs a single test.
    const unsigned short* aValue = Base_Settings::Default()->StringValue (Base_Settings::Common_FaultyShapeSaverDir, nullptr);
    return aValue ? Base_UTF16String (aValue) : Base_UTF16String();
}

void ParaG_FaultyShapeSaver::Save (const boost::shared_ptr<Base_GeneratorV2>& theGenerator)
{
    if (!theGenerator || !theGenerator->Impl().myTransientMapper) {
        return;
    }
    // The generator's number keeps the output of two generators apart.
    const std::string aFolder = std::to_string (static_cast<uint64_t> (reinterpret_cast<uintptr_t> (theGenerator.get())));
    for (const auto& anEntry : theGenerator->Impl().myTransientMapper->ResultMap()) {
        if (!anEntry.second || !anEntry.second->HasMessages (Message_Fail)) {
            continue;
        }
        // The map's keys are source nodes of several kinds. A failure recorded on another kind of
        // node gives a null handle here and writes nothing.
        const opencascade::handle<FACE> aFace = opencascade::handle<FACE>::DownCast (anEntry.first);
        if (aFace.IsNull()) {
            continue;
        }
        const std::shared_ptr<ParaBase_Model> aModel = ParaG_Helper::CreateFileModelFromShape (aFace);
        // The counter belongs to the saver and does not restart per call: after two faces in one
        // Save, the next call begins with FaultyFace_2.x_t.
        const std::string                     aName  = aFolder + "/FaultyFace_" + std::to_string (myCounter++) + ".x_t";
        TCollection_ExtendedString            aPath  = myDirectory.ToExtendedString();
        aPath += TCollection_ExtendedString (aName.c_str());
        Para_Writer_Private::WriteFile (aModel, aPath);
    }
}

} // namespace internal
} // namespace velto
