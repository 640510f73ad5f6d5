#pragma once

#include <QImage>

// The content window's credits picture, 575 x 579: a collage on a dark grey
// ground in two columns and four bands. A banner with the signature twice;
// a portrait beside the cartoon of the login window's large picture; a banner
// with the full name in green, white and red stripes, twice; two like panels
// with Algeria's flag in an eye, a rose, a portrait inset, a slogan and a caption.
QImage DrawCreditsPicture();
