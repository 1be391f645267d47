// PMI of a real STEP file made into labels: one label per graphical element.

#include <VeltoTest.hxx>

#include <ModelPrs_BRepFontManager.hxx>
#include <ModelPrs_PMIHelper.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITextComponent.hxx>
#include <ModelData_Part.hxx>
#include <STEP_Reader.hxx>

#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gathers graphical elements from parts and assemblies alike, since either can carry a PMI table.
// VisitEnter returns true so that the walk goes on below each assembly.
class ModelPrs_PMIFileTestCollector : public velto::ModelData_Model::VoidElementVisitor
{
public:
    void operator() (const velto::ModelData_Part& thePart) override { Collect (thePart); }
    bool VisitEnter (const velto::ModelData_Assembly& theAssembly) override
    {
        Collect (theAssembly);
        return true;
    }

    std::vector<velto::ModelData_PMIGraphicalElement> myElements;

private:
    void Collect (const velto::ModelData_SceneGraphElement& theElement)
    {
        const velto::ModelData_PMITable aTable = theElement.PMI();
        if (aTable.IsNull()) {
            return;
        }
        // The loop header has no increment because Next() both returns the entry and advances.
        for (velto::ModelData_PMITable::PMIDataIterator anIt (aTable); anIt.HasNext();) {
            const velto::ModelData_PMIGraphicalElement anElement = anIt.Next().GraphicalElement();
            // Null and empty elements are dropped here, so the test can demand a label for every
            // element that is left.
            if (!anElement.IsNull() && !anElement.IsEmpty()) {
                myElements.push_back (anElement);
            }
        }
    }
};

class ModelPrs_PMIFileTestTexts : public velto::ModelData_PMIGraphicalElementComponentVoidVisitor
{
public:
    using velto::ModelData_PMIGraphicalElementComponentVoidVisitor::operator();
    void operator() (const velto::ModelData_PMITextComponent&) override { ++myTexts; }
    size_t myTexts = 0;
};

} // namespace

TEST (ModelPrs_PMIFile, OneLabelPerGraphicalElementOfBug32745)
{
    const std::string aPath = VeltoTest::DataPath ("step/bug32745_pmi1.stp");
    VELTO_REQUIRE_DATA (aPath);
    velto::internal::ModelPrs_BRepFontManager::RegisterKitFonts();
    velto::STEP_Reader aReader;
    aReader.Parameters().ReadPMI() = true;
    aReader.Parameters().DelayedConversion() = false;
    // The inner parentheses are needed: without them the line would declare a function, not a
    // model.
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    ASSERT_TRUE (aReader.Transfer (aModel));
    ModelPrs_PMIFileTestCollector aCollector;
    aModel.Accept (aCollector);
    // With no elements the loop would not run and the final comparison would pass as 0 == 0.
    ASSERT_FALSE (aCollector.myElements.empty());

    size_t aLabels = 0;
    for (const velto::ModelData_PMIGraphicalElement& anElement : aCollector.myElements) {
        const Handle(velto::internal::ModelPrs_AISLabel) aLabel = velto::internal::ModelPrs_PMIHelper::CreateAIS (anElement, gp_Trsf());
        // A missing label is not dereferenced; it leaves aLabels short, and the last expectation
        // reports it.
        if (aLabel.IsNull()) {
            continue;
        }
        ++aLabels;
        // A fresh counter for each element, as myTexts only grows. An element with three text
        // components must give three entries in Labels().
        ModelPrs_PMIFileTestTexts aTexts;
        anElement.Accept (aTexts);
        EXPECT_EQ (aLabel->Labels().size(), aTexts.myTexts);
        EXPECT_FALSE (aLabel->IsEmpty());
        // Nothing is compared after this call; it only has to run through on a label made from
        // real data.
        aLabel->Precompute();
    }
    EXPECT_EQ (aLabels, aCollector.myElements.size());
}
