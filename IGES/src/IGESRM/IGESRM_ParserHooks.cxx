/*
 * Reads the stretches of three entity kinds whose layout depends on values met in the text itself:
 * typed property values, an optional colour name and coordinate tuples. Each hook takes the shared
 * cursor where the caller left it and moves it forward through IGESRM_ParserHelper, so reads must
 * follow the order of the parameters. Counts are cut to what the remaining text can hold before
 * they size a reserve or a loop. Values are appended to the entity's lists, and what these held
 * before stays.
 */
#include <IGESRM_ParserHooks.hxx>

#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_CopiousData.hxx>
#include <IGESSchema_GenericData.hxx>

namespace velto {
namespace internal {

// =======================================================================
void IGESRM_ParserHooks::GenericDataValues (IGESSchema_GenericData&     theEntity,
                                            View&                       theCursor,
                                            const IGESRM_ParserContext& theContext)
{
    typedef IGESSchema_GenericData::Value Value;
    // Every value takes two parameters, its type and the value itself, hence the 2. The text
    // "2,1,5,3,4HABCD;" gives the integer 5 and the string ABCD.
    const IGESRM_Count aCount = IGESRM_ParserHelper::Cap (IGESRM_ParserHelper::ReadCount (theCursor), theCursor, 2);
    theEntity.values.reserve (theEntity.values.size() + aCount.Size());
    for (size_t i = 0; i < aCount.Size(); ++i) {
        // Starts at 0 for each pair, so an empty type parameter falls to the default case instead
        // of reusing the type of the pair before.
        int32_t aType = 0;
        IGESRM_ParserHelper::Parse (theCursor, aType);
        switch (aType) {
            case 1:
            case 6: {
                int32_t anInteger = 0;
                IGESRM_ParserHelper::Parse (theCursor, anInteger);
                theEntity.values.emplace_back (aType, Value (anInteger));
                break;
            }
            case 2: {
                double aReal = 0.0;
                IGESRM_ParserHelper::Parse (theCursor, aReal);
                theEntity.values.emplace_back (aType, Value (aReal));
                break;
            }
            case 3: {
                IGESRM_ParserHelper::StringType aText;
                IGESRM_ParserHelper::Parse (theCursor, aText);
                theEntity.values.emplace_back (aType, Value (aText));
                break;
            }
            case 4:
                theEntity.values.emplace_back (aType, Value (IGESRM_ParserHelper::ReadAnyPointer (theCursor, theContext, "a value")));
                break;
            default:
                // No value of a kind the kit knows: the parameter is passed over.
                IGESRM_ParserHelper::ConsumeSource (theCursor, theCursor.data(), true);
                // The entry keeps its type with a 0 in place of the value, so later values keep
                // their index in the list.
                theEntity.values.emplace_back (aType, Value (int32_t (0)));
                break;
        }
    }
}

// =======================================================================
void IGESRM_ParserHooks::ColorName (IGESSchema_ColorDefinition&, View& theCursor, const IGESRM_ParserContext&)
{
    // A string is a count and "H"; an associativity count is digits alone.
    const char* p     = theCursor.data();
    const char* anEnd = p + theCursor.size();
    while (p < anEnd && *p >= '0' && *p <= '9') {
        ++p;
    }
    // At least one digit must come before the H. "3HRED" is read as a name, while "3,7" leaves the
    // cursor untouched for the reader of the associativity count.
    if (p > theCursor.data() && p < anEnd && (*p == 'H' || *p == 'h')) {
        IGESRM_ParserHelper::StringType aName;
        // The text is not stored; the read moves the cursor past the name.
        IGESRM_ParserHelper::Parse (theCursor, aName);
    }
}

// =======================================================================
void IGESRM_ParserHooks::CopiousDataTuples (IGESSchema_CopiousData& theEntity,
                                            View&                   theCursor,
                                            const IGESRM_ParserContext&)
{
    const IGESRM_Count aCount = IGESRM_ParserHelper::ReadCount (theCursor);
    switch (theEntity.interpretationFlag) {
        case 1: {
            double aCommonZ = 0.0;
            IGESRM_ParserHelper::Parse (theCursor, aCommonZ);
            theEntity.commonZ = aCommonZ;
            // Cap measures the text left, so it comes after the common z has been consumed. It
            // also bounds the count before it is doubled: 4 pairs ask for 8 reals.
            const size_t aNbPairs = IGESRM_ParserHelper::Cap (aCount, theCursor, 2).Size();
            IGESRM_ParserHelper::Parse (2 * aNbPairs, theCursor, theEntity.coordinates);
            break;
        }
        case 2: {
            const size_t aNbTriples = IGESRM_ParserHelper::Cap (aCount, theCursor, 3).Size();
            IGESRM_ParserHelper::Parse (3 * aNbTriples, theCursor, theEntity.coordinates);
            break;
        }
        case 3: {
            // The points go to the coordinates, their vectors to a list of
            // their own, so that the entity can be written back whole.
            const size_t aNbTuples = IGESRM_ParserHelper::Cap (aCount, theCursor, 6).Size();
            theEntity.coordinates.reserve (theEntity.coordinates.size() + 3 * aNbTuples);
            theEntity.vectors.reserve (theEntity.vectors.size() + 3 * aNbTuples);
            // Both arrays live outside the loop: an empty component repeats the one at the same
            // place in the tuple before, or 0.0 in the first tuple.
            std::array<double, 3> aPoint = { { 0.0, 0.0, 0.0 } };
            std::array<double, 3> aVector = { { 0.0, 0.0, 0.0 } };
            for (size_t i = 0; i < aNbTuples; ++i) {
                IGESRM_ParserHelper::Parse (theCursor, aPoint);
                IGESRM_ParserHelper::Parse (theCursor, aVector);
                theEntity.coordinates.insert (theEntity.coordinates.end(), aPoint.begin(), aPoint.end());
                theEntity.vectors.insert (theEntity.vectors.end(), aVector.begin(), aVector.end());
            }
            break;
        }
        // For other flags only the count has been consumed, and the tuples stay in the cursor.
        default:
            break;
    }
}

} // namespace internal
} // namespace velto
