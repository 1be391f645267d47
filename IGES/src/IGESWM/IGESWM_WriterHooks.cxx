/*
 * Writes the parameter lists whose length or types depend on the entity's data: typed value pairs
 * and coordinate tuples. Each list starts with its count, and each value goes through
 * IGESWM_FormatterHelper, which ends the parameter in the shared formatter. The order of the calls
 * is therefore the order of the parameters in the record.
 */
#include <IGESWM_WriterHooks.hxx>

#include <IGESSchema_CopiousData.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESWM_FormatterContext.hxx>
#include <IGESWM_FormatterHelper.hxx>
#include <IGESWM_FreeFormatter.hxx>

namespace velto {
namespace internal {

// =======================================================================
void IGESWM_WriterHooks::GenericDataValues (const IGESSchema_GenericData& theEntity, IGESWM_FreeFormatter& theFormatter,
                                            const IGESWM_FormatterContext& theContext)
{
    // boost::apply_visitor picks the overload for the type a value holds, so a new type in the
    // variant needs an overload here. Both pointers must be set before the first visit.
    struct ValueWriter : public boost::static_visitor<void>
    {
        IGESWM_FreeFormatter*          Formatter;
        const IGESWM_FormatterContext* Context;
        void operator() (int32_t theValue) const { IGESWM_FormatterHelper::FormatInteger (theValue, *Formatter); }
        void operator() (double theValue) const { IGESWM_FormatterHelper::Format (theValue, *Formatter); }
        void operator() (const Base_String::StringType& theValue) const { IGESWM_FormatterHelper::Format (theValue, *Formatter); }
        void operator() (const IGESSchema_EntityPtr& theValue) const
        {
            // A referenced entity is written as the number the context returns for it, not by its
            // contents.
            IGESWM_FormatterHelper::FormatUnsigned (Context->GetRankOfEntity (theValue), *Formatter);
        }
    };
    ValueWriter aWriter;
    aWriter.Formatter = &theFormatter;
    aWriter.Context = &theContext;
    // The count is that of the pairs, not of the parameters: two pairs give 1 + 2 * 2 = 5
    // parameters.
    IGESWM_FormatterHelper::FormatUnsigned (theEntity.values.size(), theFormatter);
    for (const auto& aPair : theEntity.values) {
        IGESWM_FormatterHelper::FormatInteger (aPair.first, theFormatter);
        boost::apply_visitor (aWriter, aPair.second);
    }
}

// =======================================================================
void IGESWM_WriterHooks::ColorName (const IGESSchema_ColorDefinition&, IGESWM_FreeFormatter&, const IGESWM_FormatterContext&)
{}

// =======================================================================
void IGESWM_WriterHooks::CopiousDataTuples (const IGESSchema_CopiousData& theEntity, IGESWM_FreeFormatter& theFormatter,
                                            const IGESWM_FormatterContext&)
{
    const IGESSchema_Vector<double>& aValues = theEntity.coordinates;
    switch (theEntity.interpretationFlag) {
        case 1:
            // Six coordinates give the count 3, then the common z, then x and y three times from
            // the loop at the end. A missing common z is written as 0.0.
            IGESWM_FormatterHelper::FormatUnsigned (aValues.size() / 2, theFormatter);
            IGESWM_FormatterHelper::Format (theEntity.commonZ ? *theEntity.commonZ : 0.0, theFormatter);
            break;
        case 2:
            IGESWM_FormatterHelper::FormatUnsigned (aValues.size() / 3, theFormatter);
            break;
        case 3: {
            const size_t aCount = aValues.size() / 3;
            IGESWM_FormatterHelper::FormatUnsigned (aCount, theFormatter);
            // Point and vector alternate, and both are read at the same offset i. Only whole
            // triples are written, so the parameters match the count.
            for (size_t i = 0; i < 3 * aCount; i += 3) {
                for (size_t k = 0; k < 3; ++k) {
                    IGESWM_FormatterHelper::Format (aValues[i + k], theFormatter);
                }
                for (size_t k = 0; k < 3; ++k) {
                    const double aComponent = i + k < theEntity.vectors.size() ? theEntity.vectors[i + k] : 0.0;
                    IGESWM_FormatterHelper::Format (aComponent, theFormatter);
                }
            }
            // The coordinates are already written here; going on to the loop below would write
            // them a second time.
            return;
        }
        default:
            IGESWM_FormatterHelper::FormatUnsigned (0, theFormatter);
            break;
    }
    for (const double& aValue : aValues) {
        IGESWM_FormatterHelper::Format (aValue, theFormatter);
    }
}

} // namespace internal
} // namespace velto
