#pragma once
// The controls of the result windows as designed: Tahoma throughout, frame
// captions in bold, white text surfaces, themed buttons.

#include "platform/forms.h"

namespace result_design {

// A themed button: its tag gives it the user's button colours and style.
inline void button(q::CommandButton& b, const char* caption, double l, double t, double w, double h,
                   bool bold = false) {
    b.place(l, t, w, h);
    b.Caption = caption;
    b.Tag = "1000";
    b.setFont("Tahoma", 8.25, bold);
}

inline void frame(q::Frame& f, const char* caption, double l, double t, double w, double h) {
    f.place(l, t, w, h);
    f.Caption = caption;
    f.setFont("Tahoma", 9.75, true);
    f.ForeColor = q::SysActiveCaption;
}

// A text surface: black on white, no border, keeping what it shows.
inline void surface(q::PictureBox& p, double l, double t, double w, double h, double size, bool bold = true) {
    p.place(l, t, w, h);
    p.BackColor = q::White;
    p.ForeColor = 0;
    p.BorderStyle = 0;
    p.AutoRedraw = true;
    p.setFont("Tahoma", size, bold);
}

inline void label(q::Label& l, const char* caption, double x, double y, double w, double h) {
    l.place(x, y, w, h);
    l.Caption = caption;
    l.setFont("Tahoma", 8.25);
}

// The product label that stands in the buttons' place on a screen image.
inline void tradeMark(q::Frame& mark, q::Label& product, q::Label& version) {
    mark.Caption = "";
    mark.BackColor = q::White;
    mark.BorderStyle = 0;
    mark.Visible = false;
    product.Caption = "Quorell Maryland Family Law Calculator";
    product.setFont("Arial", 8.25);
    product.FontItalic = true;
    product.BackColor = q::White;
    version.Caption = "Guideline figures for 2026";
    version.setFont("Tahoma", 8.25);
    version.FontItalic = true;
    version.BackColor = q::White;
}

}  // namespace result_design
