/*
 * Turns the stored items of a property table into live properties when the table asks for them.
 * Feed loads the payload through the stream accessor, decodes it into a memory stream and hands
 * that to ParseItems, which adds one property per item. Errors are logged, not raised, so a
 * damaged payload leaves the table empty or partly filled. ParseItems depends on nothing but its
 * arguments and can run on other item streams.
 */
#include <ModelData_BinParserPropertyProvider.hxx>

#include <ModelData_BinFormatHelper.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_StringStorage.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

ModelData_BinParserPropertyProvider::ModelData_BinParserPropertyProvider (const std::shared_ptr<Base_IFStream>& theStream,
                                                                          int64_t thePosition, int64_t theFileSize)
: ModelData_StreamAccessor (theStream, thePosition, theFileSize)
{}

void ModelData_BinParserPropertyProvider::Feed (ModelData_PropertyTable& theTable) const
{
    std::string aBlob;
    if (!Load (aBlob)) {
        VELTO_LOG_ERROR ("Native binary file: the property items at offset " << Position() << " cannot be read");
        return;
    }
    // Opened for both directions because aStorage puts the decoded bytes in and ParseItems takes
    // them out again.
    ModelData_StringStorage::StreamType anItems (std::ios_base::in | std::ios_base::out | std::ios_base::binary);
    ModelData_StringStorage aStorage (anItems);
    if (!aStorage.Retrieve (aBlob.data(), aBlob.size(), 1)) {
        VELTO_LOG_ERROR ("Native binary file: the property items at offset " << Position() << " cannot be decoded");
        return;
    }
    // Parsing has to begin at the first decoded byte, the item count, wherever decoding left the
    // read position.
    anItems.seekg (0);
    if (!ParseItems (anItems, theTable)) {
        VELTO_LOG_ERROR ("Native binary file: the property items at offset " << Position()
                         << " are damaged; the table keeps the items before the damage");
    }
}

bool ModelData_BinParserPropertyProvider::ParseItems (std::istream& theStream, ModelData_PropertyTable& theTable)
{
    // A count of 0 is valid and adds nothing; a negative one is refused before the loop, which
    // would otherwise take it for an empty table.
    int32_t aCount = 0;
    if (!ModelData_BinFormatHelper::ParsePOD (theStream, aCount) || aCount < 0) {
        return false;
    }
    for (int32_t i = 0; i < aCount; ++i) {
        Base_UTF16String aName;
        uint8_t aCode = 0;
        if (!ModelData_BinFormatHelper::Parse (theStream, aName) || !ModelData_BinFormatHelper::ParsePOD (theStream, aCode)) {
            return false;
        }
        // Stays false for an unknown type code. The length of such a value is not stored, so the
        // next item could not be found and reading has to stop there.
        bool isRead = false;
        switch (aCode) {
            case 3: {
                int32_t aValue = 0;
                // The assignment inside the condition is intended: a value reaches the table once
                // its bytes are complete, so a cut item adds nothing.
                if ((isRead = ModelData_BinFormatHelper::ParsePOD (theStream, aValue))) {
                    theTable.Add (aName, static_cast<int> (aValue));
                }
                break;
            }
            case 4: {
                int64_t aValue = 0;
                if ((isRead = ModelData_BinFormatHelper::ParsePOD (theStream, aValue))) {
                    theTable.Add (aName, static_cast<long> (aValue));
                }
                break;
            }
            case 5: {
                float aValue = 0.f;
                if ((isRead = ModelData_BinFormatHelper::ParsePOD (theStream, aValue))) {
                    theTable.Add (aName, aValue);
                }
                break;
            }
            case 6: {
                double aValue = 0.;
                if ((isRead = ModelData_BinFormatHelper::ParsePOD (theStream, aValue))) {
                    theTable.Add (aName, aValue);
                }
                break;
            }
            case 8: {
                Base_UTF16String aValue;
                if ((isRead = ModelData_BinFormatHelper::Parse (theStream, aValue))) {
                    theTable.Add (aName, aValue);
                }
                break;
            }
            case 9: {
                int64_t aValue = 0;
                if ((isRead = ModelData_BinFormatHelper::ParsePOD (theStream, aValue))) {
                    theTable.Add (aName, ModelData_PropertyTable::TimeType (static_cast<ModelData_PropertyTable::TimeVal> (aValue)));
                }
                break;
            }
            case 10: {
                // Six doubles, 48 bytes: the first three make one corner point and the last three
                // the other.
                double aValues[6];
                if ((isRead = ModelData_BinFormatHelper::ParseBuffer (theStream, aValues, sizeof (aValues)))) {
                    theTable.Add (aName, ModelData_Box (ModelData_Point (aValues[0], aValues[1], aValues[2]),
                                                        ModelData_Point (aValues[3], aValues[4], aValues[5])));
                }
                break;
            }
            case 11: {
                double aValues[3];
                if ((isRead = ModelData_BinFormatHelper::ParseBuffer (theStream, aValues, sizeof (aValues)))) {
                    theTable.Add (aName, ModelData_Point (aValues[0], aValues[1], aValues[2]));
                }
                break;
            }
            default:
                break;
        }
        if (!isRead) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
