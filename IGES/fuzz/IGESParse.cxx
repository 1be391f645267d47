// Fuzz target of the IGES section parser: any bytes through the parser's
// byte-range entry (serially or in parallel, by the first byte), every
// entity visited deeply, then the model released.
//
//   python3 IGES/fuzz/iges_seeds.py <corpus folder>
//   build/fuzz/fuzz/fuzz_IGESParse -dict=IGES/fuzz/IGESParse.dict \
//       -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParameters.hxx>
#include <IGESBase_Model.hxx>
#include <IGESBase_VoidEntityVisitor.hxx>
#include <IGESRM_Parser.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

//! Counts what it enters, so that the visit is not optimised away.
class CountingVisitor : public velto::internal::IGESBase_VoidEntityVisitor<>
{
public:
    size_t Count = 0;
    bool VisitEnter (velto::internal::IGESSchema_BaseEntity&) override
    {
        ++Count;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize == 0) {
        return 0;
    }
    std::shared_ptr<velto::internal::Base_ReaderParametersImpl> aParameters =
        std::make_shared<velto::internal::Base_ReaderParametersImpl>();
    aParameters->myConcurrency = (theData[0] & 1) != 0;
    std::shared_ptr<velto::internal::IGESBase_Model> aModel = std::make_shared<velto::internal::IGESBase_Model>();
    {
        velto::internal::IGESRM_Parser aParser (aModel, velto::Base_ProgressStatus(), aParameters);
        aParser.Parse (reinterpret_cast<const char*> (theData) + 1, theSize - 1);
    }
    CountingVisitor aVisitor;
    for (const velto::internal::IGESBase_Model::Entry& anEntry : aModel->Entries()) {
        anEntry.Entity->Accept (aVisitor, true);
    }
    aModel.reset();
    return aVisitor.Count == static_cast<size_t> (-1) ? 1 : 0;
}
