// A picture saved as a file, SVG or PNG: a copy of its drawing that stands alone, its
// look taken from the page's styles as drawn, with its title and the run it is of
// written above it.
import {svgElement} from "./helpers.js";

const styleProperties = ["fill", "stroke", "stroke-width", "stroke-dasharray", "opacity", "visibility", "font-family",
  "font-size", "font-weight", "text-anchor"];
const titleHeight = 60;

// The drawing of svg, standing alone, with title, run and notes written above it.
function standAlone(svg, title, run, notes) {
  const copy = svg.cloneNode(true);
  const originals = [svg, ...svg.querySelectorAll("*")];
  const copies = [copy, ...copy.querySelectorAll("*")];
  originals.forEach((original, i) => {
    const look = getComputedStyle(original);
    copies[i].setAttribute("style", styleProperties.map((name) => name + ":" + look.getPropertyValue(name)).join(";"));
  });
  // As large as it is drawn (a picture that keeps a drawing larger than itself says how
  // large it is), and wide enough for its title.
  const box = svg.getBoundingClientRect();
  const drawnWidth = Math.ceil(Number(svg.dataset.width ?? box.width));
  const width = Math.max(drawnWidth, 360);
  const height = Math.ceil(Number(svg.dataset.height ?? box.height));
  const file = svgElement("svg", {xmlns: "http://www.w3.org/2000/svg", width, height: height + titleHeight,
    viewBox: "0 0 " + width + " " + (height + titleHeight)});
  file.append(svgElement("rect", {width: "100%", height: "100%", fill: getComputedStyle(document.body).backgroundColor}));
  const color = getComputedStyle(document.body).color;
  for (const [text, y, size] of [[title, 18, 15], [run, 36, 12], [notes, 52, 11]]) {
    const line = svgElement("text", {x: 6, y, style: "font:" + size + "px sans-serif;fill:" + color});
    line.textContent = text;
    file.append(line);
  }
  copy.setAttribute("x", 0);
  copy.setAttribute("y", titleHeight);
  copy.setAttribute("width", drawnWidth);
  copy.setAttribute("height", height);
  if (!copy.hasAttribute("viewBox"))
    copy.setAttribute("viewBox", "0 0 " + drawnWidth + " " + height);
  copy.removeAttribute("class");
  for (const hidden of copy.querySelectorAll(".away"))
    hidden.classList.remove("away");
  file.append(copy);
  return {text: new XMLSerializer().serializeToString(file), width, height: height + titleHeight};
}

function download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// Saves svg as name.svg or name.png ("svg" or "png"), with title, run and notes above it.
export async function savePicture(svg, kind, name, title, run, notes = "") {
  const {text, width, height} = standAlone(svg, title, run, notes);
  const blob = new Blob([text], {type: "image/svg+xml"});
  if (kind === "svg") {
    download(blob, name + ".svg");
    return;
  }
  const image = new Image();
  image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(text);
  await image.decode();
  const scale = 2;  // sharp on a screen of twice the pixels, and in print
  const canvas = document.createElement("canvas");
  canvas.width = Math.ceil(width * scale);
  canvas.height = Math.ceil(height * scale);
  const context = canvas.getContext("2d");
  context.scale(scale, scale);
  context.drawImage(image, 0, 0, width, height);
  download(await new Promise((resolve) => canvas.toBlob(resolve, "image/png")), name + ".png");
}
