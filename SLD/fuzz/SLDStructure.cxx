// Fuzz target of the product-structure parser and its conversion: a
// container in memory whose component tree, keywords and path replacements
// are all the input; what it reads is converted into a model whose files
// are looked for in an empty folder.
//
//   python3 SLD/tests/common/sld_fixtures.py seeds <corpus folder> [testdata]
//   build/fuzz/fuzz/fuzz_SLDStructure -dict=SLD/fuzz/SLD.dict -rss_limit_mb=4096 \
//       -timeout=30 -max_total_time=600 -fork=2 <corpus folder>/structure

#include <SLDFuzz.hxx>

#include <Base_Exception.hxx>
#include <ModelData_Model.hxx>
#include <SLDBase_Helper.hxx>
#include <SLDBase_Model.hxx>
#include <SLDModelG_ProductStructureConverter.hxx>
#include <SLDModelG_ProductStructureVisitorWithConverter.hxx>
#include <SLDRM_Parser.hxx>
#include <SLDSchema_BaseEntity.hxx>
#include <SLD_ReaderParameters.hxx>

#include <Standard_Failure.hxx>

#include <exception>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace vi = velto::internal;
    vi::SLDBase_Helper::InitStatic();
    std::unique_ptr<vi::SLDUtils_Storage> aStorage (new SLDFuzz::MemoryStorage());
    const vi::SLDUtils_Bytes              anInput (theData, theData + theSize);
    for (const char* aName : { "swXmlContents/COMPINSTANCETREE", "swXmlContents/KeyWords", "SwDocMgrTempStorage/ReplaceRef" }) {
        static_cast<SLDFuzz::MemoryStorage&> (*aStorage).myEntries[aName] = anInput;
    }
    std::shared_ptr<vi::SLDBase_Model> aModel = std::make_shared<vi::SLDBase_Model>();
    aModel->SetDirectory (SLDFuzz::Folder() + "/empty");
    try {
        vi::SLDRM_Parser aParser (aModel, &aStorage);
        aParser.Parse();
    } catch (const std::exception&) {
        return 0;
    }
    vi::SLDSchema_BaseEntity* aRoot = aModel->Entity (aModel->RootId()).get();
    if (!aRoot) {
        return 0;
    }
    try {
        velto::ModelData_Model                             aTarget;
        vi::SLDModelG_ProductStructureConverter            aConverter (aModel, aTarget, velto::SLD_ReaderParameters(), nullptr);
        vi::SLDModelG_ProductStructureVisitorWithConverter aVisitor (aConverter);
        aRoot->Accept (aVisitor);
    } catch (const Standard_Failure&) {
    } catch (const velto::Base_Exception&) {
    } catch (const std::exception&) {
    }
    return 0;
}
