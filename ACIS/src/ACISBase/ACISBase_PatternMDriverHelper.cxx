/*
 * Steps the stream past a pattern's body field by field, so that the caller's next read starts
 * after it; the values land in locals and are dropped on return.
 */
#include <ACISBase_PatternMDriverHelper.hxx>

#include <ACISBase_ACISObjectMDriver.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISMTopo_GeneratedDrivers.hxx>
#include <ACISTopo_TransformDef.hxx>

namespace velto {
namespace internal {

namespace {

void ACISBase_PatternMDriverHelperTransform (std::istream& theStream, ACISBase_Parser& theParser)
{
    ACISMTopo_TransformDefDriver                   aDriver;
    const opencascade::handle<ACISBase_ACISObject> aTransform = aDriver.NewEmpty();
    aDriver.Paste (ACISTopo_TransformDef::GetSaveType(), theStream, aTransform, theParser);
}

} // namespace

void ACISBase_PatternMDriverHelper::Paste (const std::string&, std::istream& theStream,
                                           const opencascade::handle<ACISBase_ACISObject>&, ACISBase_Parser& theParser)
{
    ACISBase_DataParser& aCodec = *theParser.DataParser();
    if (theParser.FileVersion() > 1099) {
        int aDropped = 0;
        aCodec.ParseLong (theStream, aDropped);
    }
    opencascade::handle<ACISBase_ACISObject> aLaw;
    // A law that ends the record stops the loop, since later reads would be dropped anyway.
    for (int i = 0; i < 6 && !theParser.IsRecordEnded(); ++i) {
        ACISBase_ACISObjectMDriver::PasteLaw (theStream, aLaw, theParser);
    }
    int aCount = -1;
    aCodec.ParseLong (theStream, aCount);
    // One field is the least an entry takes, a lone "F". Zero or a negative count goes straight to
    // the last optional transform; a refused count has already ended the record.
    if (aCount > 0 && !theParser.AcceptCount (aCount, 1, theStream, "pattern transforms")) {
        return;
    }
    bool aFlag = false;
    for (int i = 0; i < aCount; ++i) {
        aFlag = false;
        aCodec.ParseLogical (theStream, aFlag, "F", "T");
        // An entry is either "F" alone or "T", a transform and a second logical, read only to move
        // past it.
        if (aFlag) {
            ACISBase_PatternMDriverHelperTransform (theStream, theParser);
            aCodec.ParseLogical (theStream, aFlag, "F", "T");
        }
    }
    aFlag = false;
    aCodec.ParseLogical (theStream, aFlag, "F", "T");
    if (aFlag) {
        ACISBase_PatternMDriverHelperTransform (theStream, theParser);
    }
}

} // namespace internal
} // namespace velto
