// Fuzz target of the STEP schema's drivers: the first two bytes choose one of
// the keyword rows, the rest is the parameter text of a record of it, read
// with references resolved against one entity of every type, written back
// (as a record and as a part of a complex instance) and released.
//
//   build/fuzz/fuzz/fuzz_STEPSchema_Record -max_total_time=600 <corpus folder>

#include <P21RM_ParserContext.hxx>
#include <P21WM_DriverApplierWithVisitorDispatcher.hxx>
#include <P21WM_FormatterContext.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPBase_KeywordRows.hxx>
#include <STEPWM_DriverDispatcher.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vi = velto::internal;

namespace {

//! One empty entity of every row, numbered 1 to 334 in row order, for the
//! references of the fuzzed record to point to.
const vi::STEPBase_Model& Targets()
{
    static const std::unique_ptr<vi::STEPBase_Model> THE_MODEL = [] {
        vi::STEPBase_Helper::InitStatic();
        std::unique_ptr<vi::STEPBase_Model> aModel (new vi::STEPBase_Model());
        uint64_t aNumber = 1;
        for (const vi::STEPBase_KeywordRow* aRow = vi::STEPBase_KeywordRows::Begin(); aRow != vi::STEPBase_KeywordRows::End(); ++aRow) {
            std::unique_ptr<vi::P21RM_BaseDriver> aDriver (aRow->NewDriver());
            aModel->Insert (aNumber++, aDriver->NewEmpty());
        }
        return aModel;
    }();
    return *THE_MODEL;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize < 2) {
        return 0;
    }
    const vi::STEPBase_Model& aTargets = Targets();
    const size_t aRowIndex = (static_cast<size_t> (theData[0]) | (static_cast<size_t> (theData[1]) << 8))
                           % vi::STEPBase_KeywordRows::Size();
    const vi::STEPBase_KeywordRow& aRow = vi::STEPBase_KeywordRows::Begin()[aRowIndex];
    const std::string aText (reinterpret_cast<const char*> (theData) + 2, theSize - 2);

    const vi::P21RM_ParserContext aContext (&vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers(), &aTargets);
    std::unique_ptr<vi::P21RM_BaseDriver> aDriver (aRow.NewDriver());
    const vi::P21Schema_EntityPtr anEntity = aDriver->NewEmpty();
    boost::string_view aView (aText);
    aDriver->Paste (aView, *anEntity, aContext, true);

    const vi::P21WM_DriverApplierWithVisitorDispatcher<vi::STEPWM_DriverDispatcher> anApplier;
    const vi::P21WM_FormatterContext aWriteContext (&aTargets, &anApplier);
    vi::P21WM_DriverApplier::StringType anOut;
    anApplier (*anEntity, anOut, aWriteContext, true);
    anApplier (*anEntity, anOut, aWriteContext, false);
    return 0;
}
