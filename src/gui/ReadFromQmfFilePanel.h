#pragma once
// The panel "Read Wave Curve From Qmf File": the Qmf file's path (opened as
// it is entered; successive conversions of one opened file take its
// successive wave curves), the name of the converted file ("ZULOutputFile"
// unless another is entered; each conversion picks the first free one of
// it and its numbered variants) and the button that converts the next
// wave curve and reads it into the wave curve, then draws it. The panel
// labels itself but does not show itself (its command does).
//
// An output name holding ";" or a line break is refused with a warning: it
// goes into the read command's line, which the parser would split.
#include <string>

#include "kestra/ButtonWidget.h"
#include "kestra/Frame.h"
#include "kestra/PanelWin.h"
#include "kestra/TextWidget.h"
#include "riemann/wavecurve/QmfWaveCurveFileConverter.h"

class OpenQmfFileTextField : public plenar::TextWidget {
public:
  OpenQmfFileTextField(plenar::WidgetGroup& group, QmfWaveCurveFileConverter& converter);
  void proc(std::string const& text) override;

private:
  QmfWaveCurveFileConverter* converter;
};

class DefineOutputFileTextField : public plenar::TextWidget {
public:
  DefineOutputFileTextField(plenar::WidgetGroup& group, QmfWaveCurveFileConverter& converter);
  void proc(std::string const& text) override;

private:
  QmfWaveCurveFileConverter* converter;
};

class ReadFromQmfFileButton : public plenar::ButtonWidget {
public:
  ReadFromQmfFileButton(plenar::WidgetGroup& group, std::string const& resultName, bool redraw,
                        QmfWaveCurveFileConverter& converter);
  void proc() override;

private:
  std::string const* resultName;
  bool redraw;
  QmfWaveCurveFileConverter* converter;
};

class ReadFromQmfFilePanel : public plenar::WaterfallPanelWin {
public:
  ReadFromQmfFilePanel(QmfWaveCurveFileConverter::ResultFactory const& factory, ConsLaw<2> const& law,
                       Scales<2> const& scales, bool redraw, plenar::Frame& frame = plenar::Frame::root());
  ~ReadFromQmfFilePanel() override;

  QmfWaveCurveFileConverter converter;
  OpenQmfFileTextField inputField;
  DefineOutputFileTextField outputField;
  ReadFromQmfFileButton button;
  std::string resultName = "Wave Curve";
};
