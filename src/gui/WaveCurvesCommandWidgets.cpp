/*
 * Lays out the wave curve commands in one row, with the model's own widgets in the next.
 */
#include "gui/WaveCurvesCommandWidgets.h"

// waveCurve alone passes false as its third argument. The creator runs after a newline(), so the
// model's widgets start clear of the common buttons.
WaveCurvesCommandWidgets::WaveCurvesCommandWidgets(plenar::WidgetGroup& group,
                                                   ModelWaveCurvesWidgetsCreator const& creator)
    : heading(group, "", "Wave Curve Commands:"),
      refStateSegment(group.no_newline(), "RefState Segment", true, neverQuiet(), true),
      rarefactionSegment(group.no_newline(), "Rarefaction Segment", true, neverQuiet(), true),
      shockSegment(group.no_newline(), "Shock Segment", true, neverQuiet(), true),
      waveCurve(group.no_newline(), "Wave Curve", false, neverQuiet(), true),
      waveGroup(group.no_newline(), "Wave Group", true, neverQuiet(), true), model(creator.create(group.newline())) {}
