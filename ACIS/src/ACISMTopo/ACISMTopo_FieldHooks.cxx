/*
 * Reads the parts of topology records whose layout depends on the version, on an earlier field or
 * on the software that wrote the file. The hooks read at the stream's current position, so dropped
 * fields are consumed too, or the fields after them would be misread. What was read earlier
 * reaches a hook through the entity, as the loop's type does. The transform hook alone may switch
 * to another stream and codec before the driver reads its fields.
 */
#include <ACISMTopo_FieldHooks.hxx>

#include <ACISBase_BinaryDataParser.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISBase_TextDataParser.hxx>
#include <ACISMTopo_GeneratedDrivers.hxx>
#include <Base_Logger.hxx>

#include <sstream>

namespace velto {
namespace internal {

void ACISMTopo_FieldHooks::ReadFaceParamBox (ACISTopo_Face& theFace, const std::string&, std::istream& theStream,
                                             ACISBase_DataParser& theCodec, ACISBase_Parser& theParser)
{
    if (theParser.FileVersion() < 1000) {
        return;
    }
    bool hasBox = false;
    theCodec.ParseLogical (theStream, hasBox);
    if (!hasBox) {
        return;
    }
    // Made only once the logical announces it, so a face without bounds gets no box.
    theFace.paramBox.reset (new ACISTopo_ParamBox());
    ACISTopo_ParamBox& aBox = *theFace.paramBox;
    // The bounds come in pairs, one parameter after the other: 0 1 2 5 gives Low 0 and 2, High 1
    // and 5.
    theCodec.ParseReal (theStream, aBox.Low[0]);
    theCodec.ParseReal (theStream, aBox.High[0]);
    theCodec.ParseReal (theStream, aBox.Low[1]);
    theCodec.ParseReal (theStream, aBox.High[1]);
}

void ACISMTopo_FieldHooks::ReadLoopTypeExtras (ACISTopo_Loop& theLoop, const std::string&, std::istream& theStream,
                                               ACISBase_DataParser& theCodec, ACISBase_Parser&)
{
    // The type must have been read into the loop before this call; for type 0 nothing is consumed.
    if (theLoop.loopType == 0) {
        return;
    }
    int  aPointer = 0;
    bool aFlag    = false;
    theCodec.ParsePointer (theStream, aPointer);
    theCodec.ParseLogical (theStream, aFlag);
}

void ACISMTopo_FieldHooks::ReadCoEdgeSense (ACISTopo_CoEdge& theCoEdge, const std::string&, std::istream& theStream,
                                            ACISBase_DataParser& theCodec, ACISBase_Parser&)
{
    // Files before 202 hold 0 or 1, which the logical reads as well.
    theCodec.ParseLogical (theStream, theCoEdge.reversed, "forward", "reversed");
}

void ACISMTopo_FieldHooks::ReadTCoEdgeExtras (ACISTopo_TCoEdge&, const std::string&, std::istream& theStream,
                                              ACISBase_DataParser& theCodec, ACISBase_Parser& theParser)
{
    // The original version decides here, not the file version as for the face's box. The tests
    // follow the order of the fields in the stream, not that of the versions: 21000 has the last
    // part only, 21300 the pointer and the last part, 21800 all three.
    const int anOriginal = theParser.OriginalVersion();
    if (anOriginal >= 21200) {
        int aDropped = 0;
        theCodec.ParsePointer (theStream, aDropped);
    }
    if (anOriginal >= 21800) {
        int aCount = 0;
        theCodec.ParseLong (theStream, aCount);
        if (aCount > 0 && !theParser.CanHold (aCount, 2, theStream)) {
            VELTO_LOG_WARNING ("A tolerant coedge announces " << aCount
                                                              << " objects, more than the input holds; none is read");
            aCount = 0;
        }
        for (int i = 0; i < aCount; ++i) {
            opencascade::handle<ACISBase_ACISObject> aDropped;
            // An object that fails to read is passed over while the stream is good; once it is
            // not, the loop ends instead of running through the rest of the count.
            if (!theParser.Paste (theStream, aDropped) && !theStream.good()) {
                break;
            }
        }
    }
    if (anOriginal >= 20800) {
        theCodec.ParseExtraTCoEdgeData (theStream);
    }
}

bool ACISMTopo_FieldHooks::ReadTransformDefPath (const ACISMTopo_TransformDefDriver& theDriver,
                                                 const std::string& theTypeName, std::istream& theStream,
                                                 const opencascade::handle<ACISBase_ACISObject>& theObject,
                                                 ACISBase_Parser& theParser)
{
    ACISBase_DataParser&       aCodec  = *theParser.DataParser();
    const ACISBase_FileHeader& aHeader = *theParser.Model()->Header();
    // The order of the tests matters: the byte is peeked at only when the codec is the binary one,
    // whose tag it is compared with.
    const bool isTextItem = aHeader.IsHighOriginalVersion() && aHeader.IsODAGenerated()
                         && dynamic_cast<ACISBase_BinaryDataParser*> (&aCodec) != nullptr
                         && aCodec.PeekByte (theStream) == ACISBase_BinaryDataParser::Tag_LongIdent;
    if (!isTextItem) {
        theDriver.ReadFields (theTypeName, theStream, theObject, aCodec, theParser);
        return true;
    }
    std::string anItem;
    aCodec.ParseASMIdent (theStream, anItem, true);
    // The item may hold a zero byte, which a std::string keeps as a character; the text ends
    // before the first one.
    const size_t aZero = anItem.find ('\0');
    if (aZero != std::string::npos) {
        anItem.resize (aZero);
    }
    // The same driver fills the same object, but from the item's text with a text codec; both live
    // only for this call.
    std::istringstream      aText (anItem);
    ACISBase_TextDataParser aTextCodec;
    theDriver.ReadFields (theTypeName, aText, theObject, aTextCodec, theParser);
    return true;
}

} // namespace internal
} // namespace velto
