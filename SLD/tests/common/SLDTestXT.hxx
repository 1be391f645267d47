#ifndef _SLDTestXT_HeaderFile
#define _SLDTestXT_HeaderFile

// XT texts for the SolidWorks tests: partitions that start with a WORLD
// holding bodies, written by the XT formatter.

#include <Para/tests/common/ParaTest.hxx>

#include <ParaBase_Helper.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <Para_Reader_Private.hxx>

#include <sstream>
#include <string>
#include <vector>

namespace SLDTest {

//! A partition: a WORLD whose body chain holds the bodies of the XT texts,
//! in order, every node under a tag of its own. Empty when a text is not XT.
inline std::string WorldText (const std::vector<std::string>& theBodies)
{
    namespace vi                              = velto::internal;
    std::shared_ptr<vi::ParaBase_Model> aWorld = std::make_shared<vi::ParaBase_Model> (30);
    opencascade::handle<vi::WORLD>      aNode  = new vi::WORLD();
    aNode->SetTag (1);
    aWorld->Bind (1, aNode);
    for (const std::string& aText : theBodies) {
        std::istringstream                  aStream (aText);
        std::shared_ptr<vi::ParaBase_Model> aBody;
        if (!vi::Para_Reader_Private::ReadFile (aStream, aBody, false, velto::Base_ProgressStatus())) {
            return std::string();
        }
        vi::ParaBase_Helper::MoveModel (*aBody, *aWorld);
    }
    // Moved nodes keep their tags: one tag a node, as a partition has them.
    for (int i = 1; i < aWorld->Entities().Length(); ++i) {
        if (!aWorld->Entities().Value (i).IsNull()) {
            aWorld->Entities().Value (i)->SetTag (i);
        }
    }
    const std::string aText = ParaTest::Write (aWorld, vi::ParaBase_Formatter::FileFormat_Text);
    aWorld->ClearReferences();
    return aText;
}

} // namespace SLDTest

#endif
