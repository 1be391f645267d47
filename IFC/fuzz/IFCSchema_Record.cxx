// Fuzz target of the IFC2x3 schema's drivers: the first two bytes choose one
// of the keyword rows, the rest is the parameter text of a record of it, read
// with references resolved against one entity of every type, written back,
// visited with its supertypes and released.
//
//   build/fuzz/fuzz/fuzz_IFCSchema_Record -max_total_time=600 -dict=IFC/fuzz/ifc.dict <corpus folder>
//
// Seeds: IFC/fuzz/ifc_fuzz_seeds.py cuts them from the shared test files.

#include <IFC/tests/common/IFCTestWriter.hxx>

#include <IFCBase_Helper.hxx>
#include <IFCBase_VoidEntityVisitor.hxx>
#include <P21RM_ParserContext.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vi = velto::internal;

namespace {

//! One empty entity of every row, numbered 1 to 298 in row order, for the
//! references of the fuzzed record to point to.
const vi::IFCBase_Model& Targets()
{
    static const std::unique_ptr<vi::IFCBase_Model> THE_MODEL = [] {
        vi::IFCBase_Helper::InitStatic();
        std::unique_ptr<vi::IFCBase_Model> aModel (new vi::IFCBase_Model());
        uint64_t aNumber = 1;
        for (const vi::IFCBase_KeywordRow* aRow = vi::IFCBase_KeywordRows::Begin(); aRow != vi::IFCBase_KeywordRows::End(); ++aRow) {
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
    const vi::IFCBase_Model& aTargets = Targets();
    const size_t aRowIndex = (static_cast<size_t> (theData[0]) | (static_cast<size_t> (theData[1]) << 8))
                           % vi::IFCBase_KeywordRows::Size();
    const vi::IFCBase_KeywordRow& aRow = vi::IFCBase_KeywordRows::Begin()[aRowIndex];
    const std::string aText (reinterpret_cast<const char*> (theData) + 2, theSize - 2);

    const vi::P21RM_ParserContext aContext (&vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers(), &aTargets);
    std::unique_ptr<vi::P21RM_BaseDriver> aDriver (aRow.NewDriver());
    vi::P21Schema_EntityPtr anEntity = aDriver->NewEmpty();
    boost::string_view aView (aText);
    aDriver->Paste (aView, *anEntity, aContext, true);

    IFCTest::Write (*anEntity, &aTargets);
    vi::IFCBase_VoidEntityVisitor<true> aVisitor;
    anEntity->Accept (aVisitor, true);
    anEntity.reset();
    return 0;
}
